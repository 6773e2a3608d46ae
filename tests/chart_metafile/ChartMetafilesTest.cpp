// The chart itself written as metafiles where its geometry reaches far
// outside the picture: a logarithmic axis with zero and negative values, and
// values above a fixed axis maximum. The files keep every coordinate near
// the picture, as the screen shows it.
#include "MetafileReader.h"

#include "chart/BarSeries.h"
#include "chart/Chart.h"
#include "chart/metafile/ChartPictures.h"
#include "chart/metafile/EmfRecorder.h"
#include "chart/metafile/WmfRecorder.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace metafile;
using namespace metafile::test;

namespace {

const QSize PictureSize(400, 300);
constexpr int Margin = 512;  // how far outside the picture geometry may reach

// Every coordinate of the drawing records of an enhanced metafile: the
// points of lines and polygons, and the corners of rectangles and ellipses.
std::vector<int> emfCoordinates(const Bytes& file)
{
    std::vector<int> out;
    for (const Record& r : emfRecords(file)) {
        if (r.type == emr::Polyline || r.type == emr::Polygon) {
            const int count = int(file.u32(r.offset + 24));
            for (int k = 0; k < 2 * count; ++k)
                out.push_back(file.i32(r.offset + 28 + 4 * k));
        } else if (r.type == emr::PolyPolygon) {
            const int polygons = int(file.u32(r.offset + 24));
            const int count = int(file.u32(r.offset + 28));
            const int points = r.offset + 32 + 4 * polygons;
            for (int k = 0; k < 2 * count; ++k)
                out.push_back(file.i32(points + 4 * k));
        } else if (r.type == emr::Rectangle || r.type == emr::Ellipse) {
            for (int k = 0; k < 4; ++k)
                out.push_back(file.i32(r.offset + 8 + 4 * k));
        }
    }
    return out;
}

std::vector<int> wmfCoordinates(const Bytes& file)
{
    std::vector<int> out;
    for (const Record& r : wmfRecords(file)) {
        if (r.type == meta::Polyline || r.type == meta::Polygon) {
            const int count = file.i16(r.offset + 6);
            for (int k = 0; k < 2 * count; ++k)
                out.push_back(file.i16(r.offset + 8 + 2 * k));
        } else if (r.type == meta::PolyPolygon) {
            const int polygons = file.u16(r.offset + 6);
            int count = 0;
            for (int k = 0; k < polygons; ++k)
                count += file.u16(r.offset + 8 + 2 * k);
            const int points = r.offset + 8 + 2 * polygons;
            for (int k = 0; k < 2 * count; ++k)
                out.push_back(file.i16(points + 2 * k));
        } else if (r.type == meta::Rectangle || r.type == meta::Ellipse) {
            for (int k = 0; k < 4; ++k)
                out.push_back(file.i16(r.offset + 6 + 2 * k));
        }
    }
    return out;
}

struct ChartCase {
    const char* name;
    std::function<void(chart::TChart&, chart::TBarSeries&)> setUp;
};

}  // namespace

TEST(ChartMetafiles, GeometryFarOutsideStaysNearThePicture)
{
    const std::vector<ChartCase> cases = {
        {"logarithmic axis with zero and negative values",
         [](chart::TChart& c, chart::TBarSeries&) { c.LeftAxis.Logarithmic = true; }},
        {"values above a fixed axis maximum",
         [](chart::TChart& c, chart::TBarSeries&) {
             c.LeftAxis.Automatic = false;
             c.LeftAxis.AutomaticMinimum = false;
             c.LeftAxis.AutomaticMaximum = false;
             c.LeftAxis.Minimum = 0;
             c.LeftAxis.Maximum = 1e-9;
         }},
    };
    for (const ChartCase& cc : cases) {
        SCOPED_TRACE(cc.name);
        chart::TChart c;
        auto* s = new chart::TBarSeries;
        const double values[] = {0, -5, 1e300, 40, 1000};
        for (int i = 0; i < 5; ++i)
            s->AddXY(0.5 + i, values[i]);
        s->Marks.Visible = true;
        c.AddSeries(s);
        cc.setUp(c, *s);
        const ChartDrawer draw = [&c](QPainter& p, const QRect& r) { c.Draw(p, r); };

        const Bytes emf(ChartEnhancedMetafile(draw, PictureSize));
        for (int v : emfCoordinates(emf)) {
            ASSERT_GE(v, -Margin) << "enhanced metafile";
            ASSERT_LE(v, PictureSize.width() + Margin) << "enhanced metafile";
        }
        const Bytes wmf(ChartMetafile(draw, PictureSize));
        for (int v : wmfCoordinates(wmf)) {
            ASSERT_GE(v, -Margin) << "metafile";
            ASSERT_LE(v, PictureSize.width() + Margin) << "metafile";
        }
    }
}

// Thousands of marks crowd each other out: those wholly covered by later
// marks are not written, as the screen does not draw them.
TEST(ChartMetafiles, MarksCoveredByLaterMarksAreLeftOut)
{
    constexpr int Bars = 6000;
    chart::TChart c;
    auto* s = new chart::TBarSeries;
    for (int i = 0; i < Bars; ++i)
        s->AddXY(0.5 + i, 100 + i % 7);
    s->Marks.Visible = true;
    c.AddSeries(s);
    const ChartDrawer draw = [&c](QPainter& p, const QRect& r) { c.Draw(p, r); };
    const QVector<Record> texts = ofType(emfRecords(Bytes(ChartEnhancedMetafile(draw, PictureSize))), emr::ExtTextOutW);
    EXPECT_GT(texts.size(), 10);
    EXPECT_LT(texts.size(), Bars / 2);
}
