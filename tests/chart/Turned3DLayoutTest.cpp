// The turned 3D view laid out as the flat chart is: the box with its axes'
// labels and titles and its marks fits the free area between the title, the
// legend and the panel's edges; labels and titles stand outside the box's
// outline and off each other.
#include "chart/BarSeries.h"
#include "chart/Chart.h"
#include "chart/ExtentDevice.h"
#include "chart/Projection3D.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <string>
#include <vector>

using namespace chart;

namespace {

// Drawn texts are picked out by exact string match against these, so the chart's title and the
// axis titles are found by content, not by where they land.
const QString kTitle = "Histogram";
const QStringList kAxisTitles{"Frequency", "Diameter (mm)"};

// Each field is copied unchanged onto the chart's View3DOptions by GraphWindowChart.
struct View {
    const char* name;
    int rotation, elevation, perspective;
    bool orthogonal;
    int orthoAngle;
};

// Every test below runs over all six views and reports each failure under the view's name.
const View kViews[] = {
    {"usual turn", 345, 345, 15, false, 45},         {"rotation 180, elevation 0", 180, 0, 0, false, 45},
    {"rotation 200, elevation 200", 200, 200, 0, false, 45}, {"rotation 300, elevation 320", 300, 320, 0, false, 45},
    {"rotation 60, elevation 300, perspective 80", 60, 300, 80, false, 45},
    {"orthogonal at 270", 345, 345, 0, true, 270},
};

// The graph window's histogram of 25 classes (up to 16000 grains) with
// its title, legend and axis titles, turned as the view says.
void GraphWindowChart(TChart& c, const View& v, bool marks)
{
    // The title and axis titles use the same strings the tests filter on, so they can be
    // recognised among the drawn texts.
    c.Title.SetText(kTitle);
    c.LeftAxis.Title.Caption = kAxisTitles[0];
    c.BottomAxis.Title.Caption = kAxisTitles[1];
    auto* bar = new TBarSeries;
    bar->ValueFormat = "###0.###";
    bar->Marks.Visible = marks;
    // A bell of 25 bars at x from 0.05 to 2.45, peaking at the middle; for example i = 12 gives a
    // = 0 and height 16000, while i = 0 gives a ≈ -2.88, exp(-4.147) ≈ 0.0158 and height 253.
    for (int i = 0; i < 25; ++i) {
        const double a = (i - 12) / (25 / 6.0);
        bar->AddXY(i * 0.1 + 0.05, std::round(16000 * std::exp(-a * a / 2)));
    }
    c.AddSeries(bar);
    // 3D is switched on here, so a test that wants the flat chart has to override View3D after
    // this call.
    c.View3D = true;
    c.View3DOptions.Rotation = v.rotation;
    c.View3DOptions.Elevation = v.elevation;
    c.View3DOptions.Perspective = v.perspective;
    c.View3DOptions.Orthogonal = v.orthogonal;
    c.View3DOptions.OrthoAngle = v.orthoAngle;
}

std::vector<TextExtent> DrawnTexts(TChart& c)
{
    // The device and the drawn rectangle are both 442 by 331, the same bounds the tests use as the
    // panel.
    ExtentDevice device(QSize(442, 331));
    QPainter p(&device);
    c.Draw(p, QRect(0, 0, 442, 331));
    // Painting is ended before the recorded texts are read.
    p.end();
    return device.Texts();
}

// The drawn value marks (the counts, written without a thousands separator)
// and the other texts (axis labels carry one, or a decimal point), leaving
// out the chart's title, the legend and, unless asked, the axis titles.
struct MarksAndOthers {
    std::vector<TextExtent> marks, others;
};
// Any drawn text equal to one of the counts counts as a mark; everything else kept goes to others.
MarksAndOthers SplitDrawnTexts(TChart& c, bool withAxisTitles)
{
    QStringList counts;
    const TChartSeries& bar = *c.SeriesList().front();
    for (int i = 0; i < bar.Count(); ++i)
        counts << QString::number(bar.YValues[i], 'f', 0);
    const std::vector<TextExtent> texts = DrawnTexts(c);
    const QRect legend = c.Legend.RectLegend;
    MarksAndOthers split;
    for (const TextExtent& t : texts) {
        // A text is dropped as legend text when its centre lies in the legend, so a text only
        // overlapping the legend's edge is kept.
        if (t.text == kTitle || (!withAxisTitles && kAxisTitles.contains(t.text)) ||
            legend.contains(t.rect.center().toPoint()))
            continue;
        (counts.contains(t.text) ? split.marks : split.others).push_back(t);
    }
    return split;
}

// The six faces of the box as the layout projected it.
std::vector<QPolygonF> BoxFaces(const TChart& c)
{
    // Faces come in pairs, built from the front rectangle at depth 0 and at Depth: front and back,
    // left and right, top and bottom.
    const Projection3D box(c.Layout3D);
    const QRectF& f = c.Layout3D.Front;
    const double d = c.Layout3D.Depth;
    const auto at = [&](double x, double y, double z) { return box.Calc(x, y, z); };
    const double l = f.left(), r = f.right(), t = f.top(), b = f.bottom();
    return {
        QPolygonF{at(l, t, 0), at(r, t, 0), at(r, b, 0), at(l, b, 0)}, QPolygonF{at(l, t, d), at(r, t, d), at(r, b, d), at(l, b, d)},
        QPolygonF{at(l, t, 0), at(l, t, d), at(l, b, d), at(l, b, 0)}, QPolygonF{at(r, t, 0), at(r, t, d), at(r, b, d), at(r, b, 0)},
        QPolygonF{at(l, t, 0), at(r, t, 0), at(r, t, d), at(l, t, d)}, QPolygonF{at(l, b, 0), at(r, b, 0), at(r, b, d), at(l, b, d)},
    };
}

std::string Describe(const View& v, const TextExtent& t)
{
    return std::string(v.name) + ": \"" + t.text.toStdString() + "\"";
}

}  // namespace

// The title is found by its drawn rectangle; any text that is not the title or in the legend must
// lie inside the panel, off the legend and below the title.
TEST(Turned3DLayout, TextsAndMarksStayInTheFreeAreaBetweenTitleLegendAndPanelEdges)
{
    for (const View& v : kViews) {
        TChart c;
        GraphWindowChart(c, v, true);
        const std::vector<TextExtent> texts = DrawnTexts(c);
        const QRect legend = c.Legend.RectLegend;
        ASSERT_FALSE(legend.isEmpty()) << v.name;
        // A default QRectF is empty, so the assertion below fails when no title text was drawn;
        // with several matches the last one wins.
        QRectF title;
        for (const TextExtent& t : texts)
            if (t.text == kTitle)
                title = t.rect;
        ASSERT_FALSE(title.isEmpty()) << v.name;
        const QRectF panel(0, 0, 442, 331);
        for (const TextExtent& t : texts) {
            if (t.text == kTitle || legend.contains(t.rect.center().toPoint()))
                continue;
            EXPECT_TRUE(panel.contains(t.rect)) << Describe(v, t);
            EXPECT_FALSE(t.rect.intersects(QRectF(legend))) << Describe(v, t);
            // With y growing downward, a text whose top is at or below the title's bottom stands
            // under the title.
            EXPECT_GE(t.rect.top(), title.bottom()) << Describe(v, t);
        }
    }
}

TEST(Turned3DLayout, AxisTextsStandOutsideTheBoxAndTitlesOffTheLabels)
{
    for (const View& v : kViews) {
        TChart c;
        GraphWindowChart(c, v, false);
        const std::vector<TextExtent> texts = DrawnTexts(c);
        const QRect legend = c.Legend.RectLegend;
        std::vector<TextExtent> labels, titles;
        for (const TextExtent& t : texts) {
            if (t.text == kTitle || legend.contains(t.rect.center().toPoint()))
                continue;
            (kAxisTitles.contains(t.text) ? titles : labels).push_back(t);
        }
        // Exactly two: a title whose centre lies in the legend is skipped above and so goes
        // missing.
        EXPECT_EQ(titles.size(), 2u) << v.name << ": a title under the legend or off the panel";
        EXPECT_GE(labels.size(), 6u) << v.name;
        const std::vector<QPolygonF> faces = BoxFaces(c);
        // Each label and title is tested against all six projected faces, so a text over any
        // visible or hidden face fails.
        for (const std::vector<TextExtent>* group : {&labels, &titles})
            for (const TextExtent& t : *group)
                for (const QPolygonF& face : faces)
                    EXPECT_FALSE(face.intersects(QPolygonF(t.rect))) << Describe(v, t) << " on the box";
        for (const TextExtent& title : titles)
            for (const TextExtent& label : labels)
                EXPECT_FALSE(title.rect.intersects(label.rect)) << Describe(v, title) << " over " << Describe(v, label);
    }
}

TEST(Turned3DLayout, NoMarkStandsOverTheAxisTextsOrOutsideThePanel)
{
    for (const View& v : kViews) {
        TChart c;
        GraphWindowChart(c, v, true);
        // Axis titles are kept here, so marks are checked against labels and titles alike.
        const auto [marks, axisTexts] = SplitDrawnTexts(c, true);
        // Marks that would cover others are left out; most stay.
        EXPECT_GE(marks.size(), 6u) << v.name;
        for (const TextExtent& mark : marks) {
            EXPECT_TRUE(QRectF(0, 0, 442, 331).contains(mark.rect)) << Describe(v, mark) << " off the panel";
            for (const TextExtent& t : axisTexts)
                EXPECT_FALSE(mark.rect.intersects(t.rect)) << Describe(v, mark) << " over " << Describe(v, t);
        }
    }
}

namespace {

// Like View without the orthogonal fields; the test fills those with false and 45.
struct Setting {
    const char* name;
    bool view3D;
    int rotation, elevation, perspective;
};

// The views in which marks and labels used to cover each other.
const Setting kSettings[] = {
    {"flat", false, 0, 0, 0},
    {"rotation 200, elevation 200", true, 200, 200, 0},
    {"rotation 300, elevation 320", true, 300, 320, 0},
    {"rotation 60, elevation 300, perspective 80", true, 60, 300, 80},
    {"rotation 270, perspective 50", true, 270, 345, 50},
    {"rotation 280, elevation 10, perspective 100", true, 280, 10, 100},
    {"usual turn", true, 345, 345, 15},
};

// Only the first rectangle grows by half a unit on each side, so a gap under 0.5 counts as
// touching: a right edge at 10 and a left edge at 10.3 touch, at 10.6 they do not.
bool Touch(const QRectF& a, const QRectF& b)
{
    return a.adjusted(-0.5, -0.5, 0.5, 0.5).intersects(b);
}

}  // namespace

TEST(Turned3DLayout, NoTwoMarksCoverEachOtherNoAxisLabelsTouchAndMarksStayInThePanel)
{
    for (const Setting& s : kSettings) {
        TChart c;
        const View view{s.name, s.rotation, s.elevation, s.perspective, false, 45};
        GraphWindowChart(c, view, true);
        // Overrides the 3D switch GraphWindowChart set, so the "flat" setting draws the same chart
        // without 3D.
        c.View3D = s.view3D;
        const auto [marks, labels] = SplitDrawnTexts(c, false);
        EXPECT_GE(marks.size(), 4u) << s.name;
        // Each pair is checked once, with j always past i.
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_TRUE(QRectF(0, 0, 442, 331).contains(marks[i].rect)) << Describe(view, marks[i]);
            for (size_t j = i + 1; j < marks.size(); ++j)
                EXPECT_FALSE(marks[i].rect.intersects(marks[j].rect))
                    << Describe(view, marks[i]) << " over " << Describe(view, marks[j]);
        }
        // Labels are held to a stricter rule than marks: they must not even touch.
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(Touch(labels[i].rect, labels[j].rect))
                    << Describe(view, labels[i]) << " touches " << Describe(view, labels[j]);
    }
}
