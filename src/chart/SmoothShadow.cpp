#include "SmoothShadow.h"

#include <algorithm>
#include <vector>

namespace chart {

namespace {

// One pass of a running-sum box blur over a line of alpha values.
void BlurLine(std::vector<int>& line, int radius, std::vector<int>& scratch)
{
    const int n = static_cast<int>(line.size());
    scratch.assign(line.size(), 0);
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += (i >= 0 && i < n) ? line[static_cast<size_t>(i)] : 0;
    for (int i = 0; i < n; ++i) {
        scratch[static_cast<size_t>(i)] = sum / window;
        const int out = i - radius;
        const int in = i + radius + 1;
        sum += (in < n ? line[static_cast<size_t>(in)] : 0) - (out >= 0 ? line[static_cast<size_t>(out)] : 0);
    }
    line.swap(scratch);
}

}  // namespace

QImage SmoothShadowImage(const QSize& size, const QColor& color, int radius)
{
    radius = std::max(1, radius);
    const int w = size.width() + 2 * radius;
    const int h = size.height() + 2 * radius;
    std::vector<std::vector<int>> alpha(static_cast<size_t>(h), std::vector<int>(static_cast<size_t>(w), 0));
    for (int y = radius; y < radius + size.height(); ++y)
        std::fill(alpha[static_cast<size_t>(y)].begin() + radius, alpha[static_cast<size_t>(y)].begin() + radius + size.width(),
                  color.alpha());
    // Three box passes each way come close to a Gaussian blur.
    const int passRadius = std::max(1, radius / 2);
    std::vector<int> scratch;
    std::vector<int> column(static_cast<size_t>(h));
    for (int pass = 0; pass < 3; ++pass) {
        for (auto& row : alpha)
            BlurLine(row, passRadius, scratch);
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                column[static_cast<size_t>(y)] = alpha[static_cast<size_t>(y)][static_cast<size_t>(x)];
            BlurLine(column, passRadius, scratch);
            for (int y = 0; y < h; ++y)
                alpha[static_cast<size_t>(y)][static_cast<size_t>(x)] = column[static_cast<size_t>(y)];
        }
    }
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgba(color.red(), color.green(), color.blue(), alpha[static_cast<size_t>(y)][static_cast<size_t>(x)]);
    }
    return image;
}

}  // namespace chart
