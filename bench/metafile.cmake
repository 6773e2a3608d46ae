# Writing a bar chart as an enhanced metafile, a metafile and a bitmap.
add_executable(bench_metafile ${CMAKE_CURRENT_LIST_DIR}/metafile_writers.cpp)
target_link_libraries(bench_metafile PRIVATE chart_metafile benchmark::benchmark)
# A chart with many bars and marks exported as both metafiles, against a repaint.
add_executable(bench_metafile_chart ${CMAKE_CURRENT_LIST_DIR}/metafile_chart.cpp)
target_link_libraries(bench_metafile_chart PRIVATE chart chart_metafile benchmark::benchmark)
