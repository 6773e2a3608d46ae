// The title of an axis drawn into an image: its text, box, frame and shadow
// follow the title's settings.
#include "PictureProbe.h"

#include <gtest/gtest.h>

#include <functional>

using namespace chart;
using picture::Find;
using namespace picture::title;

namespace {

// What the left axis' title left in the picture.
struct TitleShot {
    // Bounding boxes of the title's probe colours found anywhere in the picture. An empty box
    // means that colour was not drawn.
    QRect text, fill, frame, shadow;
    QRect plot;
    QImage img;
};

// Draws grey bars with the left axis titled "Count" and probe colours applied. The colours go on
// before setup, so a case can still change any title setting. It returns what each colour covers,
// along with the plot rectangle and the picture.
TitleShot DrawLeftTitle(const std::function<void(TChart&)>& setup)
{
    TChart c;
    picture::PlainBars(c, picture::kGreyBars);
    TChartAxisTitle& t = c.LeftAxis.Title;
    t.Caption = "Count";
    Colour(t);
    setup(c);
    const QImage img = picture::Draw(c);
    const QRect all = img.rect();
    return {Find(img, kText, all), Find(img, kFill, all, 0), Find(img, kFrame, all, 0), Find(img, kShadow, all, 0),
            c.ChartRect, img};
}

}  // namespace

TEST(AxisTitlePicture, TheTitleReadsAlongItsAngleAndTakesItsSize)
{
    // The default title reads upward, so its text is taller than it is wide. At angle 0 the text
    // lies flat.
    const TitleShot upwards = DrawLeftTitle([](TChart&) {});
    ASSERT_FALSE(upwards.text.isEmpty());
    EXPECT_GT(upwards.text.height(), upwards.text.width());
    const TitleShot level = DrawLeftTitle([](TChart& c) { c.LeftAxis.Title.Angle = 0; });
    EXPECT_GT(level.text.width(), level.text.height());

    const TitleShot none = DrawLeftTitle([](TChart& c) { c.LeftAxis.Title.Visible = false; });
    EXPECT_TRUE(none.text.isEmpty());
    // Comparing the plot's left edge against a chart with no title isolates the room the title
    // takes.
    const TitleShot sized = DrawLeftTitle([](TChart& c) { c.LeftAxis.TitleSize = 70; });
    EXPECT_EQ(sized.plot.left() - none.plot.left(), 70) << "the title takes exactly its size";

    const TitleShot big = DrawLeftTitle([](TChart& c) { c.LeftAxis.Title.Font.Size = 20; });
    // Font size 20 must make the text more than half again as tall as the default title.
    EXPECT_GT(big.text.height(), upwards.text.height() * 3 / 2);
    const TitleShot plain = DrawLeftTitle([](TChart& c) { c.LeftAxis.Title.Font.Style = TFontStyles{}; });
    EXPECT_LT(plain.text.height(), upwards.text.height()) << "the usual title is bold";
}

TEST(AxisTitlePicture, TheTitleBoxTakesItsColourTransparencyFrameAndShadow)
{
    const TitleShot bare = DrawLeftTitle([](TChart&) {});
    EXPECT_TRUE(bare.fill.isEmpty()) << "transparent";
    EXPECT_TRUE(bare.frame.isEmpty());
    EXPECT_TRUE(bare.shadow.isEmpty());

    // An opaque title shows its fill box, and that box must enclose the text.
    const TitleShot filled = DrawLeftTitle([](TChart& c) { c.LeftAxis.Title.Transparent = false; });
    ASSERT_FALSE(filled.fill.isEmpty());
    EXPECT_TRUE(filled.fill.contains(filled.text)) << "the box lies behind the text";
    // Room before and after the upward text.
    EXPECT_GE(filled.text.top() - filled.fill.top(), 2);
    EXPECT_GE(filled.fill.bottom() - filled.text.bottom(), 2);

    const TitleShot half = DrawLeftTitle([](TChart& c) {
        c.LeftAxis.Title.Transparent = false;
        c.LeftAxis.Title.Transparency = 50;
    });
    // At 50 percent transparency the pure fill colour appears nowhere. The blended colour is
    // looked for instead.
    EXPECT_TRUE(half.fill.isEmpty()) << "no pure colour";
    const QRect blended = Find(half.img, QColor(255, 255, 128), half.img.rect(), 6);
    EXPECT_TRUE(blended.contains(half.text)) << "half the colour on the white panel";

    const TitleShot framed = DrawLeftTitle([](TChart& c) {
        c.LeftAxis.Title.Transparent = false;
        c.LeftAxis.Title.Frame.Visible = true;
        c.LeftAxis.Title.Shadow.Visible = true;
    });
    // With a frame and shadow shown, the frame encloses the text.
    ASSERT_FALSE(framed.frame.isEmpty());
    EXPECT_TRUE(framed.frame.contains(framed.text));
    ASSERT_FALSE(framed.shadow.isEmpty());
    // The shadow sits 4 pixels right of and below the frame.
    EXPECT_EQ(framed.shadow.right(), framed.frame.right() + 4);
    EXPECT_EQ(framed.shadow.bottom(), framed.frame.bottom() + 4);
}
