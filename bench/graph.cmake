# Histogram class computation and repaint.
add_executable(bench_graph_histogram ${CMAKE_CURRENT_LIST_DIR}/graph_histogram.cpp)
target_link_libraries(bench_graph_histogram PRIVATE graph benchmark::benchmark Qt6::Widgets)
