// Shadows of the chart's boxes (legend, chart title, axis title): a box the
// chart shows through casts no shadow over what shows through it.
#include "PictureProbe.h"

#include <gtest/gtest.h>

#include <functional>

using namespace chart;

namespace {

const QColor kShadow(128, 0, 128);

struct BoxCase {
    const char* name;
    // Makes the box visible with a hard shadow 6 pixels right and down.
    std::function<void(TChart&)> show;
    std::function<void(TChart&, bool transparent)> setTransparent;
    std::function<void(TChart&, int percent)> setTransparency;  // partly see-through fill; may be empty
};

template <class Box>
void HardShadow(Box& b)
{
    b.Shadow.Visible = true;
    b.Shadow.Smooth = false;
    b.Shadow.Color = kShadow;
    b.Shadow.HorizSize = 6;
    b.Shadow.VertSize = 6;
}

std::vector<BoxCase> Boxes()
{
    return {
        {"legend",
         [](TChart& c) {
             c.Legend.Visible = true;
             HardShadow(c.Legend);
         },
         [](TChart& c, bool t) { c.Legend.Transparent = t; }, nullptr},
        {"chart title",
         [](TChart& c) {
             c.Title.Visible = true;
             c.Title.SetText("Frequency");
             HardShadow(c.Title);
         },
         [](TChart& c, bool t) { c.Title.Transparent = t; },
         [](TChart& c, int percent) { c.Title.Transparency = percent; }},
        {"axis title",
         [](TChart& c) {
             c.LeftAxis.Title.Caption = "Frequency";
             HardShadow(c.LeftAxis.Title);
         },
         [](TChart& c, bool t) { c.LeftAxis.Title.Transparent = t; },
         [](TChart& c, int percent) { c.LeftAxis.Title.Transparency = percent; }},
    };
}

QImage DrawBox(const BoxCase& k, const std::function<void(TChart&)>& change)
{
    TChart c;
    picture::PlainBars(c, picture::kGreyBars);
    k.show(c);
    change(c);
    return picture::Draw(c);
}

}  // namespace

TEST(BoxShadowPicture, ATransparentBoxCastsNoShadow)
{
    for (const BoxCase& k : Boxes()) {
        const QImage filled = DrawBox(k, [&](TChart& c) { k.setTransparent(c, false); });
        ASSERT_GT(picture::Count(filled, kShadow, filled.rect()), 20) << k.name;
        const QImage clear = DrawBox(k, [&](TChart& c) { k.setTransparent(c, true); });
        EXPECT_EQ(picture::Count(clear, kShadow, clear.rect()), 0) << k.name;
    }
}

TEST(BoxShadowPicture, APartlySeeThroughBoxShowsNoShadowThroughItsFill)
{
    for (const BoxCase& k : Boxes()) {
        if (!k.setTransparency)
            continue;
        const QImage opaque = DrawBox(k, [&](TChart& c) { k.setTransparent(c, false); });
        const QImage half = DrawBox(k, [&](TChart& c) {
            k.setTransparent(c, false);
            k.setTransparency(c, 50);
        });
        // The shadow beside the box stays; no pixel turns shadowy that the
        // opaque box covered with its fill.
        const int beside = picture::Count(opaque, kShadow, opaque.rect());
        ASSERT_GT(beside, 20) << k.name;
        EXPECT_EQ(picture::Count(half, kShadow, half.rect()), beside) << k.name;
        int tinted = 0;
        for (int y = 0; y < half.height(); ++y)
            for (int x = 0; x < half.width(); ++x) {
                const QColor was = opaque.pixelColor(x, y);
                const QColor now = half.pixelColor(x, y);
                // Purple mixed into a pixel: red and blue well above green.
                tinted += was != kShadow && now != was && now.green() + 40 < now.red() && now.green() + 40 < now.blue();
            }
        EXPECT_EQ(tinted, 0) << k.name;
    }
}
