# The chart editor opening on the histogram, with many installed fonts.
add_executable(bench_charteditor ${CMAKE_CURRENT_LIST_DIR}/charteditor_open.cpp)
target_link_libraries(bench_charteditor PRIVATE charteditor benchmark::benchmark Qt6::Widgets)
