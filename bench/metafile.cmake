# Writing a bar chart as an enhanced metafile, a metafile and a bitmap.
add_executable(bench_metafile ${CMAKE_CURRENT_LIST_DIR}/metafile_writers.cpp)
target_link_libraries(bench_metafile PRIVATE chart_metafile benchmark::benchmark)
