// Renders the program's SVG icon into a square PNG of the given side, with
// the same SVG renderer that draws the icon on the program's windows.
// Usage: render-icon <icon.svg> <side> <out.png>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: render-icon <icon.svg> <side> <out.png>\n", stderr);
        return 2;
    }
    // The icon holds no text, so painting it into an image needs no
    // application object and no display.
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int side = QByteArray(argv[2]).toInt();
    if (!renderer.isValid() || side <= 0) {
        std::fprintf(stderr, "render-icon: cannot render %s at %s pixels\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
