// The chart's title blocks drawn into an image: lines, box, bevel, frame,
// font and shadow follow the block's settings.
#include "PictureProbe.h"

#include <gtest/gtest.h>

#include <functional>

using namespace chart;
using picture::Find;

namespace {

const QColor kText(0, 160, 0);
const QColor kFill(255, 255, 0);
const QColor kFrame(0, 0, 255);
const QColor kShadow(128, 0, 128);
const QColor kLight(Qt::white);
const QColor kDark(Qt::gray);

// What the title left above the plot.
struct TitleShot {
    QImage img;
    QRect area;  // above the plot
    QRect text, fill, frame, shadow;
    int plotTop = 0;
};

TitleShot DrawTitle(const std::function<void(TChartTitle&)>& setup)
{
    TChart c;
    picture::PlainBars(c, QColor(200, 200, 200));
    // A grey panel shows the white of a bevel.
    c.Color = QColor(230, 230, 230);
    TChartTitle& t = c.Title;
    t.Visible = true;
    t.SetText("Frequency");
    t.Font.Color = kText;
    t.Color = kFill;
    t.Transparent = false;
    t.Frame.Color = kFrame;
    t.Shadow.Color = kShadow;
    t.Shadow.HorizSize = 4;
    t.Shadow.VertSize = 4;
    setup(t);
    TitleShot s;
    s.img = picture::Draw(c);
    s.area = QRect(0, 0, s.img.width(), c.ChartRect.top());
    s.text = Find(s.img, kText, s.area);
    s.fill = Find(s.img, kFill, s.area, 0);
    s.frame = Find(s.img, kFrame, s.area, 0);
    s.shadow = Find(s.img, kShadow, s.area, 0);
    s.plotTop = c.ChartRect.top();
    return s;
}

// Rows of a colour down the column x from y: how thick a line of it is there.
int RunDown(const QImage& img, const QColor& colour, int x, int y)
{
    int n = 0;
    while (y + n < img.height() && img.pixelColor(x, y + n) == colour)
        ++n;
    return n;
}

}  // namespace

TEST(TitlePicture, EveryLineOfTheTextIsALineOfThePicture)
{
    const TitleShot one = DrawTitle([](TChartTitle&) {});
    const TitleShot three = DrawTitle([](TChartTitle& t) { t.SetText("Frequency\nof the\ndiameters"); });
    EXPECT_EQ(picture::Bands(one.img, kText, one.area, false, 120).size(), 1u);
    EXPECT_EQ(picture::Bands(three.img, kText, three.area, false, 120).size(), 3u);
    EXPECT_GT(three.plotTop, one.plotTop + 20) << "the block grows by two lines";

    const TitleShot hidden = DrawTitle([](TChartTitle& t) { t.Visible = false; });
    EXPECT_TRUE(hidden.text.isEmpty());
    EXPECT_TRUE(hidden.fill.isEmpty());
    EXPECT_LT(hidden.plotTop, one.plotTop);

    const TitleShot big = DrawTitle([](TChartTitle& t) { t.Font.Size = 20; });
    EXPECT_GT(big.text.height(), one.text.height() * 3 / 2);
}

TEST(TitlePicture, TheBoxFitsTheTextOrSpansTheChartInItsColour)
{
    const TitleShot fitted = DrawTitle([](TChartTitle& t) { t.AdjustFrame = true; });
    ASSERT_FALSE(fitted.fill.isEmpty());
    EXPECT_TRUE(fitted.fill.contains(fitted.text));
    EXPECT_LT(fitted.fill.width(), fitted.text.width() + 20);
    const TitleShot wide = DrawTitle([](TChartTitle& t) { t.AdjustFrame = false; });
    EXPECT_GT(wide.fill.width(), wide.img.width() * 3 / 4);

    const TitleShot clear = DrawTitle([](TChartTitle& t) { t.Transparent = true; });
    EXPECT_TRUE(clear.fill.isEmpty());
    EXPECT_FALSE(clear.text.isEmpty());
    const TitleShot half = DrawTitle([](TChartTitle& t) { t.Transparency = 50; });
    EXPECT_TRUE(half.fill.isEmpty()) << "no pure colour";
    // Half the yellow on the grey panel.
    EXPECT_TRUE(Find(half.img, QColor(242, 242, 115), half.area, 6).contains(half.text));
}

TEST(TitlePicture, TheBevelAndFrameEdgeTheBoxAndTheShadowFallsBesideIt)
{
    struct Case {
        const char* name;
        TBevelCut bevel;
        int bevelWidth, frameWidth;
    };
    for (const Case& k : {Case{"no bevel", bvNone, 3, 0}, Case{"raised", bvRaised, 3, 0},
                          Case{"lowered", bvLowered, 2, 0}, Case{"raised in a frame", bvRaised, 3, 2}}) {
        const TitleShot s = DrawTitle([&](TChartTitle& t) {
            t.Bevel = k.bevel;
            t.BevelWidth = k.bevelWidth;
            t.Frame.Visible = k.frameWidth > 0;
            t.Frame.Width = k.frameWidth;
            t.Shadow.Visible = true;
        });
        // Down the middle of the box's top edge: frame, then bevel, then fill.
        const QRect box = s.shadow.translated(-4, -4);
        const int x = box.center().x();
        EXPECT_EQ(RunDown(s.img, kFrame, x, box.top()), k.frameWidth) << k.name;
        const int bevelTop = box.top() + k.frameWidth;
        const QColor topColour = k.bevel == bvLowered ? kDark : kLight;
        EXPECT_EQ(RunDown(s.img, topColour, x, bevelTop), k.bevel == bvNone ? 0 : k.bevelWidth) << k.name;
        EXPECT_EQ(s.img.pixelColor(x, bevelTop + (k.bevel == bvNone ? 0 : k.bevelWidth)), kFill) << k.name;
        // The shadow stands out right and below by its size.
        EXPECT_EQ(s.shadow.size(), box.size()) << k.name;
        EXPECT_EQ(s.img.pixelColor(box.right() + 2, box.bottom() + 2), kShadow) << k.name;
    }
}
