#pragma once
// The editor's own 16 x 16 pictures: the tree's 14 (axis, the four axes,
// panel, print, page, 3D, chart, legend, series, export, titles, in that
// index order) and one per series kind (line, point, bar, arrow, bubble).
#include <QPixmap>

namespace charteditor {

constexpr int kAxisImageCount = 14;
constexpr int kSeriesImageCount = 5;

QPixmap AxisImage(int index);
QPixmap SeriesImage(int index);

}  // namespace charteditor
