# Speed of the settle command: a table of 10^6 diameters through
# `settle velocity`, in-process (reading and writing CSV included).
add_executable(bench_settle ${CMAKE_CURRENT_LIST_DIR}/settle_velocity.cpp)
target_link_libraries(bench_settle PRIVATE settle_commands benchmark::benchmark_main)
