#pragma once
// The chart's title as the graph window shows it on screen, in a colour the
// print tests can find again on the page or in the preview.
#include <QImage>
#include <QPainter>
#include <QRect>

#include "chart/Chart.h"

// Where an image is the blue of a title.
inline QRect BlueInk(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 160 && c.red() < 100 && c.green() < 100)
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

// Gives the chart the blue title "HHHH" of the given size and returns where
// it stands in the chart drawn at the graph window's size.
inline QRect ScreenTitleInk(chart::TChart& chart, int fontSize)
{
    chart.Title.Visible = true;
    chart.Title.SetText("HHHH");
    chart.Title.Font.Size = fontSize;
    chart.Title.Font.Color = QColor(Qt::blue);
    QImage screen(442, 331, QImage::Format_RGB32);
    {
        QPainter painter(&screen);
        chart.Draw(painter, screen.rect());
    }
    return BlueInk(screen);
}
