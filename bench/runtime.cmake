# Number text of the runtime: general format, list-file lines, picture formats.
add_executable(bench_runtime_format ${CMAKE_CURRENT_LIST_DIR}/runtime_format.cpp)
target_link_libraries(bench_runtime_format PRIVATE runtime benchmark::benchmark_main)
# The extended power, exponential and logarithm beside powl, expl and logl.
add_executable(bench_runtime_exp_log ${CMAKE_CURRENT_LIST_DIR}/runtime_exp_log.cpp)
target_link_libraries(bench_runtime_exp_log PRIVATE runtime benchmark::benchmark_main)
