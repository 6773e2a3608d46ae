// What the series pages set reaches an enhanced metafile as it reaches the
// screen: the bar border's pen style and colour, the marks' font with each
// style and its colour.
#include "MetafileReader.h"

#include "chart/BarSeries.h"
#include "chart/Chart.h"
#include "chart/metafile/ChartPictures.h"
#include "chart/metafile/EmfRecorder.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace chart;
using namespace metafile::test;

TEST(SeriesMetafile, TheBarBorderAndTheMarksFontReachTheMetafile)
{
    // Channels 1 to 6 are looked for as exact COLORREF words, which keep red in the low byte:
    // kBorder (1, 2, 3) reads as 0x030201 and kText as 0x060504.
    const QColor kBorder(1, 2, 3);
    const QColor kText(4, 5, 6);
    TChart c;
    auto* bar = new TBarSeries;
    bar->BarPen.Color = kBorder;
    bar->BarPen.Style = psDash;
    bar->BarStyle = bsPyramid;
    bar->Marks.Visible = true;
    bar->Marks.Font.Name = "DejaVu Serif";
    bar->Marks.Font.Size = 16;
    bar->Marks.Font.Color = kText;
    bar->Marks.Font.Style = TFontStyles{fsBold, fsItalic, fsUnderline, fsStrikeOut};
    bar->AddXY(1, 5);
    bar->AddXY(2, 7);
    c.AddSeries(bar);
    const QByteArray emf = metafile::ChartEnhancedMetafile([&](QPainter& p, const QRect& r) { c.Draw(p, r); },
                                                           QSize(400, 300));
    const Bytes file(emf);
    const QVector<Record> records = emfRecords(file);

    bool dashedBorder = false;
    for (const Record& r : ofType(records, metafile::emr::CreatePen)) {
        // In EMR_CREATEPEN the LOGPEN follows the record's type, size and pen index, with its
        // style at offset 12 and its colour at 24; the low four bits of the style give the
        // pattern, and 1 is PS_DASH.
        const std::uint32_t style = file.u32(r.offset + 12);
        const std::uint32_t colour = file.u32(r.offset + 24);
        dashedBorder |= colour == 0x030201 && (style & 0xF) == 1;  // a dashed pen
    }
    EXPECT_TRUE(dashedBorder);

    bool markFont = false;
    for (const Record& r : ofType(records, metafile::emr::ExtCreateFontIndirectW)) {
        const int logFont = r.offset + 12;
        // The LOGFONTW starts after the type, size and font index. Its face name begins 28 bytes
        // in and is read as 12 UTF-16 units, the length of the name set above.
        if (file.utf16(logFont + 28, 12) != "DejaVu Serif")
            continue;
        markFont = true;
        // 16 × 96 / 72 is about 21.3 pixels; a negative LOGFONT height asks for the character
        // height rather than the cell height.
        EXPECT_EQ(file.i32(logFont), -21) << "16 points on a 96 dpi picture";
        EXPECT_EQ(file.i32(logFont + 16), 700) << "bold";
        EXPECT_EQ(file.u8(logFont + 20), 1) << "italic";
        EXPECT_EQ(file.u8(logFont + 21), 1) << "underline";
        EXPECT_EQ(file.u8(logFont + 22), 1) << "strikeout";
    }
    EXPECT_TRUE(markFont);

    bool textColour = false;
    for (const Record& r : ofType(records, metafile::emr::SetTextColor))
        textColour |= file.u32(r.offset + 8) == 0x060504;
    EXPECT_TRUE(textColour);
}
