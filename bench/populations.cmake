# Generating and showing sphere populations; reading a list back as a table.
add_executable(bench_populations ${CMAKE_CURRENT_LIST_DIR}/populations_spheres.cpp)
target_link_libraries(bench_populations PRIVATE populations calculator benchmark::benchmark Qt6::Widgets)
