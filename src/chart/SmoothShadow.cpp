#include "SmoothShadow.h"

#include <algorithm>
#include <vector>

namespace chart {

namespace {

// One pass of a running-sum box blur over a line of values.
std::vector<double> BlurLine(const std::vector<double>& line, int radius)
{
    const int n = static_cast<int>(line.size());
    std::vector<double> out(line.size(), 0.0);
    const double window = 2 * radius + 1;
    double sum = 0;
    for (int i = 0; i <= radius && i < n; ++i)
        sum += line[static_cast<size_t>(i)];
    for (int i = 0; i < n; ++i) {
        out[static_cast<size_t>(i)] = sum / window;
        const int in = i + radius + 1;
        const int out_ = i - radius;
        sum += (in < n ? line[static_cast<size_t>(in)] : 0.0) - (out_ >= 0 ? line[static_cast<size_t>(out_)] : 0.0);
    }
    return out;
}

// A run of `length` ones with `radius` zeros each side, blurred: three box
// passes come close to a Gaussian blur.
std::vector<double> Profile(int length, int radius)
{
    std::vector<double> line(static_cast<size_t>(length + 2 * radius), 0.0);
    std::fill(line.begin() + radius, line.begin() + radius + length, 1.0);
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass)
        line = BlurLine(line, passRadius);
    return line;
}

}  // namespace

QImage SmoothShadowImage(const QSize& size, const QColor& color, int radius)
{
    radius = std::max(1, radius);
    // Blurring a rectangle is blurring its width and its height apart.
    const std::vector<double> across = Profile(size.width(), radius);
    const std::vector<double> down = Profile(size.height(), radius);
    QImage image(static_cast<int>(across.size()), static_cast<int>(down.size()), QImage::Format_ARGB32);
    // Inside, where both profiles are whole, the colour is plain; only the
    // faded bands along the edges are worked out pixel by pixel.
    image.fill(color);
    auto whole = [](double v) { return v > 1.0 - 1e-9; };
    int firstWhole = 0;
    while (firstWhole < image.width() && !whole(across[static_cast<size_t>(firstWhole)]))
        ++firstWhole;
    const int lastWhole = image.width() - 1 - firstWhole;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double rowAlpha = color.alpha() * down[static_cast<size_t>(y)];
        const bool wholeRow = whole(down[static_cast<size_t>(y)]);
        for (int x = 0; x < image.width(); ++x) {
            if (wholeRow && x >= firstWhole && x <= lastWhole) {
                x = lastWhole;
                continue;
            }
            line[x] = qRgba(color.red(), color.green(), color.blue(),
                            static_cast<int>(rowAlpha * across[static_cast<size_t>(x)] + 0.5));
        }
    }
    return image;
}

}  // namespace chart
