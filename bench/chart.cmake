# Full repaints of a bar chart into an image.
add_executable(bench_chart_render ${CMAKE_CURRENT_LIST_DIR}/chart_render.cpp)
target_link_libraries(bench_chart_render PRIVATE chart benchmark::benchmark)
