// The "Marks" tab of the Bar and Bubble pages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "EditorTestSupport.h"
#include "chart/BarSeries.h"
#include "chart/BubbleSeries.h"
#include "gui/ColorButton.h"
#include "gui/ScriptedDialogs.h"
#include "gui/ScreenFonts.h"
#include "gui/UpDown.h"

namespace {

using editortest::Find;
using chart::TFontStyles;
using editortest::Choose;
using editortest::Press;
using editortest::TypeOver;

// Fixture for the Marks tab tests. It inherits from EditorTest, and its tests reach the scripted
// colour dialog through the inherited dialogs member.
class MarksTab : public editortest::EditorTest {
protected:
    // Opens the histogram's editor and presses Series1 so the series page shows the first series.
    // It then hands body the editor and that series' marks. body runs inside the EditHistogram
    // callback, so the editor and the marks reference are only used while that editor exists.
    void OnBarMarks(const std::function<void(TfrmUrediGraf&, chart::TSeriesMarks&)>& body)
    {
        editortest::EditHistogram([&](TfrmUrediGraf& editor) {
            Press(editor, "Series1");
            body(editor, editor.Chart().Series(0)->Marks);
        });
    }
};

TEST_F(MarksTab, BoldOnAndOffLeavesTheOtherStyles)
{
    OnBarMarks([](TfrmUrediGraf& editor, chart::TSeriesMarks& marks) {
        // Written straight into the model, not through the page, so the second Press is what
        // reloads the check boxes from the marks.
        marks.Font.Style = TFontStyles{chart::fsUnderline};
        Press(editor, "Series1");
        QCheckBox* bold = Find<QCheckBox>(&editor, "BarSerMarksFontBold");
        EXPECT_FALSE(bold->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(&editor, "BarSerMarksFontUnderline")->isChecked());
        bold->click();
        // The first click must add bold to the loaded set, giving {fsBold, fsUnderline}. The
        // second click must remove only bold.
        EXPECT_EQ(marks.Font.Style(), (TFontStyles{chart::fsBold, chart::fsUnderline}));
        bold->click();
        EXPECT_EQ(marks.Font.Style(), TFontStyles{chart::fsUnderline});
    });
}

TEST_F(MarksTab, ColoursGoToTheirOwnPartOfTheMarks)
{
    // Captures this because each case queues its colour on the fixture's scripted dialogs.
    OnBarMarks([this](TfrmUrediGraf& editor, chart::TSeriesMarks& marks) {
        auto& bar = dynamic_cast<chart::TBarSeries&>(*editor.Chart().Series(0));
        // Recorded before any click, so the last check shows that none of the four colour buttons
        // also wrote the bar's own pen.
        const QColor border = bar.BarPen.Color();
        struct Case {
            const char* button;
            QColor colour;
            std::function<QColor()> written;
        };
        // Each case names a colour button, the colour the dialog will return, and a reader for the
        // one part of the marks that button must write. One shared colour could not show a button
        // writing the wrong part, so the colours differ.
        const Case cases[] = {
            {"BarSerMarksFontColor", Qt::red, [&] { return marks.Font.Color(); }},
            {"BarSerMarksShadowColor", Qt::darkGreen, [&] { return marks.Shadow.Color(); }},
            {"BarSerMarksColor", Qt::yellow, [&] { return marks.Color(); }},
            {"BarSerMarksArrowColor", Qt::blue, [&] { return marks.Arrow.Color(); }},
        };
        for (const Case& c : cases) {
            // Queued before the click, so the dialog opened by the click returns this colour.
            dialogs->QueueColor(c.colour);
            Find<gui::ColorButton>(&editor, c.button)->click();
            EXPECT_EQ(c.written(), c.colour) << c.button;
        }
        EXPECT_EQ(bar.BarPen.Color(), border);
    });
}

TEST_F(MarksTab, FieldsAndBoxesWriteTheMarks)
{
    OnBarMarks([](TfrmUrediGraf& editor, chart::TSeriesMarks& marks) {
        TypeOver(Find<QLineEdit>(&editor, "BarSerMarksFontSize"), "14");
        EXPECT_EQ(marks.Font.Size(), 14);
        // Zero is typed in and expected back unchanged, so the size field takes 0 as a real value.
        TypeOver(Find<QLineEdit>(&editor, "BarSerMarksFontSize"), "0");
        EXPECT_EQ(marks.Font.Size(), 0);
        Find<QLineEdit>(&editor, "BarSerMarksFontSize")->setText("1");
        // The field holds 1 and the up-down steps it down once. The expected size is 0.
        Find<gui::UpDown>(&editor, "BarSerMarksFontSizeUpDown")->Click(gui::UpDownButton::Down);
        EXPECT_EQ(marks.Font.Size(), 0);
        TypeOver(Find<QLineEdit>(&editor, "BarSerMarksArrowLength"), "20");
        EXPECT_EQ(marks.ArrowLength(), 20);
        TypeOver(Find<QLineEdit>(&editor, "BarSerMarksArrowWidth"), "3");
        EXPECT_EQ(marks.Arrow.Width(), 3);
        TypeOver(Find<QLineEdit>(&editor, "BarSerMarksShadowSizeHor"), "4");
        EXPECT_EQ(marks.Shadow.HorizSize(), 4);
        TypeOver(Find<QLineEdit>(&editor, "BarSerMarksShadowSizeVert"), "5");
        EXPECT_EQ(marks.Shadow.VertSize(), 5);

        // The starting shadow state comes from the histogram, so the check is only that one click
        // inverts it.
        const bool shadow = marks.Shadow.Visible();
        Find<QCheckBox>(&editor, "BarSerMarksShadowVisib")->click();
        EXPECT_EQ(marks.Shadow.Visible(), !shadow);
        Find<QCheckBox>(&editor, "BarSerMarksTransparent")->click();
        // Transparent and arrow visibility are compared with the box's new state, because their
        // starting values are never set here.
        EXPECT_EQ(marks.Transparent(), Find<QCheckBox>(&editor, "BarSerMarksTransparent")->isChecked());
        Find<QCheckBox>(&editor, "BarSerMarksArrowVisib")->click();
        EXPECT_EQ(marks.Arrow.Visible(), Find<QCheckBox>(&editor, "BarSerMarksArrowVisib")->isChecked());
        Find<QCheckBox>(&editor, "BarSerMarksVisible")->click();
        // One click on the visible box is expected to leave the marks hidden.
        EXPECT_FALSE(marks.Visible());
    });
}

TEST_F(MarksTab, AFontChosenInTheListNamesTheMarksFont)
{
    // Replaces the screen font list with three known names so Beta can be chosen. The old source
    // is put back at the end, and EXPECT failures do not skip that line.
    const gui::FontSource previous = gui::SetScreenFontSource([] { return QStringList{"Alpha", "Beta", "Gamma"}; });
    OnBarMarks([](TfrmUrediGraf& editor, chart::TSeriesMarks& marks) {
        QComboBox* name = Find<QComboBox>(&editor, "BarSerMarksFontName");
        // Before anything is chosen, the list shows the font the marks already have.
        EXPECT_EQ(name->currentText(), marks.Font.Name());
        Choose(name, "Beta");
        EXPECT_EQ(marks.Font.Name(), "Beta");
    });
    gui::SetScreenFontSource(previous);
}

TEST_F(MarksTab, OnABubbleSeriesItalicGoesToTheBubbleMarks)
{
    // Builds its own chart with one bubble series, instead of the histogram, so the Bubble page is
    // the one shown.
    chart::TChart chart;
    auto* bubble = new chart::TBubbleSeries;
    // Set before the editor is created, so the colour button showing cyan proves the page loaded
    // from the bubble's marks.
    bubble->Marks.Color = Qt::cyan;
    chart.AddSeries(bubble);
    auto window = CreateUrediGraf(chart);
    // dynamic_cast to a reference throws std::bad_cast if the window is not that editor type.
    auto& editor = dynamic_cast<TfrmUrediGraf&>(*window);
    editortest::ShowAndActivate(editor);
    Press(editor, "Series1");
    EXPECT_EQ(Find<gui::ColorButton>(&editor, "BubbleSerMarksColor")->Color(), QColor(Qt::cyan));
    Find<QCheckBox>(&editor, "BubbleSerMarksFontItalic")->click();
    // The style is expected to be exactly {fsItalic} after one click.
    EXPECT_EQ(bubble->Marks.Font.Style(), TFontStyles{chart::fsItalic});
    TypeOver(Find<QLineEdit>(&editor, "BubbleSerMarksArrowLength"), "8");
    EXPECT_EQ(bubble->Marks.ArrowLength(), 8);
}

}  // namespace
