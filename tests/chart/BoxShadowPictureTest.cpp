// Shadows of the chart's boxes (legend, chart title, axis title): a box the
// chart shows through casts no shadow over what shows through it.
#include "PictureProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace chart;

namespace {

const QColor kShadow(128, 0, 128);

struct BoxCase {
    const char* name;
    // Makes the box visible with a shadow 6 pixels right and down, hard or
    // smooth (blurred).
    std::function<void(TChart&, bool smooth)> show;
    std::function<void(TChart&, bool transparent)> setTransparent;
    std::function<void(TChart&, int percent)> setTransparency;  // partly see-through fill; may be empty
};

template <class Box>
void Shadow(Box& b, bool smooth)
{
    b.Shadow.Visible = true;
    b.Shadow.Smooth = smooth;
    b.Shadow.Color = kShadow;
    b.Shadow.HorizSize = 6;
    b.Shadow.VertSize = 6;
}

std::vector<BoxCase> Boxes()
{
    return {
        {"legend",
         [](TChart& c, bool smooth) {
             c.Legend.Visible = true;
             Shadow(c.Legend, smooth);
         },
         [](TChart& c, bool t) { c.Legend.Transparent = t; }, nullptr},
        {"chart title",
         [](TChart& c, bool smooth) {
             c.Title.Visible = true;
             c.Title.SetText("Frequency");
             Shadow(c.Title, smooth);
         },
         [](TChart& c, bool t) { c.Title.Transparent = t; },
         [](TChart& c, int percent) { c.Title.Transparency = percent; }},
        {"axis title",
         [](TChart& c, bool smooth) {
             c.LeftAxis.Title.Caption = "Frequency";
             Shadow(c.LeftAxis.Title, smooth);
         },
         [](TChart& c, bool t) { c.LeftAxis.Title.Transparent = t; },
         [](TChart& c, int percent) { c.LeftAxis.Title.Transparency = percent; }},
    };
}

QImage DrawBox(const BoxCase& k, bool smooth, const std::function<void(TChart&)>& change)
{
    TChart c;
    picture::PlainBars(c, picture::kGreyBars);
    k.show(c, smooth);
    change(c);
    return picture::Draw(c);
}

// Purple mixed into a pixel: red and blue well above green. A blurred
// shadow fades, so its pixels are found by their tint, not one colour.
bool Shadowy(const QColor& c)
{
    return c.green() + 40 < c.red() && c.green() + 40 < c.blue();
}

int CountShadowy(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += Shadowy(image.pixelColor(x, y));
    return n;
}

}  // namespace

TEST(BoxShadowPicture, ATransparentBoxCastsNoShadow)
{
    for (const BoxCase& k : Boxes()) {
        const QImage filled = DrawBox(k, false, [&](TChart& c) { k.setTransparent(c, false); });
        ASSERT_GT(picture::Count(filled, kShadow, filled.rect()), 20) << k.name;
        const QImage clear = DrawBox(k, false, [&](TChart& c) { k.setTransparent(c, true); });
        EXPECT_EQ(picture::Count(clear, kShadow, clear.rect()), 0) << k.name;
    }
}

TEST(BoxShadowPicture, APartlySeeThroughBoxShowsNoShadowThroughItsFill)
{
    for (const bool smooth : {false, true})
        for (const BoxCase& k : Boxes()) {
            if (!k.setTransparency)
                continue;
            const std::string name = std::string(k.name) + (smooth ? ", smooth shadow" : ", hard shadow");
            const QImage opaque = DrawBox(k, smooth, [&](TChart& c) { k.setTransparent(c, false); });
            const QImage half = DrawBox(k, smooth, [&](TChart& c) {
                k.setTransparent(c, false);
                k.setTransparency(c, 50);
            });
            // The shadow beside the box stays; no pixel turns shadowy that the
            // opaque box covered with its fill.
            const int beside = CountShadowy(opaque);
            ASSERT_GT(beside, 20) << name;
            EXPECT_EQ(CountShadowy(half), beside) << name;
            int tinted = 0;
            for (int y = 0; y < half.height(); ++y)
                for (int x = 0; x < half.width(); ++x) {
                    const QColor now = half.pixelColor(x, y);
                    tinted += now != opaque.pixelColor(x, y) && Shadowy(now);
                }
            EXPECT_EQ(tinted, 0) << name;
        }
}
