# The print-layout preview: one step of a margin-line drag, which redraws the
# chart into the page preview.
add_executable(bench_printlayout ${CMAKE_CURRENT_LIST_DIR}/printlayout_preview.cpp)
target_link_libraries(bench_printlayout PRIVATE graph benchmark::benchmark Qt6::Widgets)
