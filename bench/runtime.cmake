# Number text of the runtime: general format, list-file lines, picture formats.
add_executable(bench_runtime_format ${CMAKE_CURRENT_LIST_DIR}/runtime_format.cpp)
target_link_libraries(bench_runtime_format PRIVATE runtime benchmark::benchmark_main)
