# Speed of the settling laws, the random variates and the number-list parser.
add_executable(bench_physics
  ${CMAKE_CURRENT_LIST_DIR}/physics_settling.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_numberlist.cpp
)
target_link_libraries(bench_physics PRIVATE physics benchmark::benchmark_main)
