// The Legend page, driven from a histogram's graph window.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "EditorTestSupport.h"
#include "charteditor/pages/LegendPage.h"
#include "gui/ColorButton.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"
#include "gui/UpDown.h"

namespace {

using editortest::Find;
using editortest::Item;
using chart::TFontStyles;
using editortest::Choose;
using editortest::Press;
using editortest::TypeOver;
using Kind = gui::ScriptedDialogs::Kind;

class LegendPage : public editortest::EditorTest {
protected:
    // Runs body on a loaded Legend page of the histogram's editor.
    void OnLegend(const std::function<void(TfrmUrediGraf&, chart::TChartLegend&)>& body)
    {
        // body gets the legend object itself, so the checks read exactly the properties the page
        // writes.
        editortest::EditHistogram([&](TfrmUrediGraf& editor) {
            Press(editor, "Legend");
            body(editor, editor.Chart().Legend);
        });
    }
};

TEST_F(LegendPage, LoadingShowsTheLegendAndWritesNothing)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        chart::TChartLegend& legend = editor.Chart().Legend;
        // The setup covers a box, fields, a list, an alignment, a two-line title, a font style set
        // and the shadow, so each kind of control is checked on load.
        legend.Inverted = true;
        legend.VertSpacing = 7;
        legend.HorizMargin = 2000;  // beyond the up-down's range
        legend.LegendStyle = chart::lsValues;
        legend.Alignment = chart::laBottom;
        legend.Title.Text = QStringList{"Classes", "of diameter"};
        legend.Font.Style = TFontStyles{chart::fsBold, chart::fsItalic};
        legend.Shadow.Smooth = true;
        // Counting starts after the legend is set up, so the load itself must write nothing.
        const editortest::ChangeCounter changes(editor.Chart());

        Press(editor, "Legend");

        EXPECT_EQ(changes.Count(), 0);
        EXPECT_TRUE(editor.PageControlLegend->isVisible());
        EXPECT_TRUE(Find<QCheckBox>(&editor, "ChartLegendInverted")->isChecked());
        EXPECT_EQ(Find<QLineEdit>(&editor, "ChartLegendVertSpacing")->text(), "7");
        EXPECT_EQ(Find<QLineEdit>(&editor, "ChartLegendHorizMargin")->text(), "2000");
        // The field shows 2000 as loaded, while the up-down stops at 1000.
        EXPECT_EQ(Find<gui::UpDown>(&editor, "ChartLegendHorizMarginUpDown")->Position(), 1000);
        auto* style = Find<QComboBox>(&editor, "ChartLegendLegendStyle");
        EXPECT_EQ(style->currentText(), "Values");
        // The list shows "Values" as text with no current entry, as on the other pages.
        EXPECT_EQ(style->currentIndex(), -1);
        EXPECT_TRUE(Item(&editor, "ChartLegendAlignment", "Bottom")->isChecked());
        // The title's two lines are joined with a newline in the memo.
        EXPECT_EQ(Find<QPlainTextEdit>(&editor, "ChartLegendTitleText")->toPlainText(), "Classes\nof diameter");
        EXPECT_TRUE(Find<QCheckBox>(&editor, "ChartLegendFontBold")->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(&editor, "ChartLegendFontItalic")->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(&editor, "ChartLegendShadowSmooth")->isChecked());
    });
}

TEST_F(LegendPage, EachCheckBoxWritesItsOwnProperty)
{
    OnLegend([](TfrmUrediGraf& editor, chart::TChartLegend& legend) {
        struct Case {
            const char* box;
            std::function<bool()> property;
        };
        const Case cases[] = {
            {"ChartLegendVisible", [&] { return legend.Visible(); }},
            {"ChartLegendInverted", [&] { return legend.Inverted(); }},
            {"ChartLegendFontSeriesColor", [&] { return legend.FontSeriesColor(); }},
            {"ChartLegendDividingLinesVisible", [&] { return legend.DividingLines.Visible(); }},
            {"ChartLegendResizeChart", [&] { return legend.ResizeChart(); }},
            {"ChartLegendSymbolVisible", [&] { return legend.Symbol.Visible(); }},
            {"ChartLegendSymbolContinuous", [&] { return legend.Symbol.Continuous(); }},
            {"ChartLegendSymbolSquared", [&] { return legend.Symbol.Squared(); }},
            {"ChartLegendSymbolShadowVisible", [&] { return legend.Symbol.Shadow.Visible(); }},
            {"ChartLegendSymbolShadowSmooth", [&] { return legend.Symbol.Shadow.Smooth(); }},
            {"ChartLegendTransparen", [&] { return legend.Transparent(); }},
            {"ChartLegendFrameVisible", [&] { return legend.Frame.Visible(); }},
            {"ChartLegendShadowVisible", [&] { return legend.Shadow.Visible(); }},
            {"ChartLegendShadowSmooth", [&] { return legend.Shadow.Smooth(); }},
        };
        for (const Case& c : cases) {
            QCheckBox* box = Find<QCheckBox>(&editor, c.box);
            // Each box is clicked twice and compared with its own checked state, so both
            // directions are tested whatever the box loaded with.
            box->click();
            EXPECT_EQ(c.property(), box->isChecked()) << c.box;
            box->click();
            EXPECT_EQ(c.property(), box->isChecked()) << c.box;
        }
    });
}

TEST_F(LegendPage, EachFieldAndListWritesItsOwnProperty)
{
    OnLegend([](TfrmUrediGraf& editor, chart::TChartLegend& legend) {
        struct Field {
            const char* edit;
            std::function<int()> property;
        };
        const Field fields[] = {
            {"ChartLegendVertSpacing", [&] { return legend.VertSpacing(); }},
            {"ChartLegendDividingLinesWidth", [&] { return legend.DividingLines.Width(); }},
            {"ChartLegendHorizMargin", [&] { return legend.HorizMargin(); }},
            {"ChartLegendTopPos", [&] { return legend.TopPos(); }},
            {"ChartLegendSymbolWidth", [&] { return legend.Symbol.Width(); }},
            {"ChartLegendSymbolShadowHorizSize", [&] { return legend.Symbol.Shadow.HorizSize(); }},
            {"ChartLegendSymbolShadowVertSize", [&] { return legend.Symbol.Shadow.VertSize(); }},
            {"ChartLegendTitleFontSize", [&] { return legend.Title.Font.Size(); }},
            {"ChartLegendBevelWidth", [&] { return legend.BevelWidth(); }},
            {"ChartLegendFrameWidth", [&] { return legend.Frame.Width(); }},
            {"ChartLegendFontSize", [&] { return legend.Font.Size(); }},
            {"ChartLegendShadowHorizSize", [&] { return legend.Shadow.HorizSize(); }},
            {"ChartLegendShadowVertSize", [&] { return legend.Shadow.VertSize(); }},
        };
        // Values start at 12 and rise by one per field, so a field writing into another field's
        // property would leave a wrong number behind.
        int value = 11;
        for (const Field& f : fields) {
            // Each field is expected to write its value as soon as it is typed.
            TypeOver(Find<QLineEdit>(&editor, f.edit), QString::number(++value));
            EXPECT_EQ(f.property(), value) << f.edit;
        }

        struct List {
            const char* list;
            const char* entry;
            std::function<int()> ordinal;
            int expected;
        };
        const List lists[] = {
            {"ChartLegendLegendStyle", "Values", [&] { return int(legend.LegendStyle()); }, chart::lsValues},
            {"ChartLegendTextStyle", "XAndPercent", [&] { return int(legend.TextStyle()); }, chart::ltsXAndPercent},
            {"ChartLegendDividingLinesStyle", "DashDot", [&] { return int(legend.DividingLines.Style()); },
             chart::psDashDot},
            {"ChartLegendSymbolWidthUnits", "Pixels", [&] { return int(legend.Symbol.WidthUnits()); },
             chart::lcsPixels},
            {"ChartLegendSymbolPosition", "Right", [&] { return int(legend.Symbol.Position()); }, chart::spRight},
            {"ChartLegendBevel", "Raised", [&] { return int(legend.Bevel()); }, chart::bvRaised},
            {"ChartLegendFrameStyle", "Dot", [&] { return int(legend.Frame.Style()); }, chart::psDot},
        };
        // Lists are compared by ordinal: the enum value of the chosen entry, taken as an int.
        for (const List& l : lists) {
            Choose(Find<QComboBox>(&editor, l.list), l.entry);
            EXPECT_EQ(l.ordinal(), l.expected) << l.list;
        }

        Item(&editor, "ChartLegendAlignment", "Top")->click();
        EXPECT_EQ(legend.Alignment(), chart::laTop);
        Choose(Find<QComboBox>(&editor, "ChartLegendFontName"), "DejaVu Serif");
        EXPECT_EQ(legend.Font.Name(), "DejaVu Serif");
    });
}

TEST_F(LegendPage, ColourButtonsWriteTheirOwnColour)
{
    OnLegend([this](TfrmUrediGraf& editor, chart::TChartLegend& legend) {
        struct Case {
            const char* button;
            QColor colour;
            std::function<QColor()> property;
        };
        const Case cases[] = {
            {"ChartLegendDividingLinesColor", Qt::red, [&] { return legend.DividingLines.Color(); }},
            {"ChartLegendSymbolShadowColor", Qt::green, [&] { return legend.Symbol.Shadow.Color(); }},
            {"ChartLegendTitleFontColor", Qt::blue, [&] { return legend.Title.Font.Color(); }},
            {"ChartLegendColor", Qt::yellow, [&] { return legend.Color(); }},
            {"ChartLegendFrameColor", Qt::magenta, [&] { return legend.Frame.Color(); }},
            {"ChartLegendFontColor", Qt::darkCyan, [&] { return legend.Font.Color(); }},
            {"ChartLegendShadowColor", Qt::darkRed, [&] { return legend.Shadow.Color(); }},
        };
        for (const Case& c : cases) {
            // The colour is queued before the click, so the button's dialog returns it. Each
            // button gets a different colour, so a button writing to the wrong property shows.
            dialogs->QueueColor(c.colour);
            Find<gui::ColorButton>(&editor, c.button)->click();
            EXPECT_EQ(c.property(), c.colour) << c.button;
        }
    });
}

TEST_F(LegendPage, AStyleBoxChangesOnlyItsOwnStyleInItsOwnFont)
{
    OnLegend([](TfrmUrediGraf& editor, chart::TChartLegend& legend) {
        for (const char* prefix : {"ChartLegendTitleFont", "ChartLegendFont"}) {
            // Each pass picks one font and its partner other. Both get different styles, and
            // pressing Legend reloads the page so the boxes show them.
            chart::TChartFont& font = QString(prefix) == "ChartLegendFont" ? legend.Font : legend.Title.Font;
            chart::TChartFont& other = &font == &legend.Font ? legend.Title.Font : legend.Font;
            font.Style = TFontStyles{chart::fsBold, chart::fsItalic};
            other.Style = TFontStyles{chart::fsStrikeOut};
            Press(editor, "Legend");
            QCheckBox* bold = Find<QCheckBox>(&editor, QString(prefix) + "Bold");
            EXPECT_TRUE(bold->isChecked()) << prefix;
            EXPECT_TRUE(Find<QCheckBox>(&editor, QString(prefix) + "Italic")->isChecked()) << prefix;

            // Unchecking Bold leaves only Italic, Underline is toggled on and then off, and the
            // other font keeps StrikeOut throughout.
            bold->click();
            EXPECT_EQ(font.Style(), TFontStyles{chart::fsItalic}) << prefix;
            Find<QCheckBox>(&editor, QString(prefix) + "Underline")->click();
            EXPECT_EQ(font.Style(), (TFontStyles{chart::fsItalic, chart::fsUnderline})) << prefix;
            Find<QCheckBox>(&editor, QString(prefix) + "Underline")->click();
            EXPECT_EQ(font.Style(), TFontStyles{chart::fsItalic}) << prefix;
            EXPECT_EQ(other.Style(), TFontStyles{chart::fsStrikeOut}) << prefix;
        }
    });
}

TEST_F(LegendPage, TextAlignmentAndTitleVisibleWaitForTheNextChange)
{
    OnLegend([](TfrmUrediGraf& editor, chart::TChartLegend& legend) {
        legend.Title.TextAlignment = chart::taLeftJustify;
        legend.Title.Visible = false;
        Press(editor, "Legend");
        // Counting starts after the reload. Using the alignment list and the title box changes
        // nothing, and the legend keeps left justify and a hidden title until the Inverted click
        // writes the whole page, these two values included.
        const editortest::ChangeCounter changes(editor.Chart());

        Choose(Find<QComboBox>(&editor, "ChartLegendTitleTextAlignment"), "Center");
        Find<QCheckBox>(&editor, "ChartLegendTitleVisible")->click();
        EXPECT_EQ(changes.Count(), 0);
        EXPECT_EQ(legend.Title.TextAlignment(), chart::taLeftJustify);
        EXPECT_FALSE(legend.Title.Visible());

        Find<QCheckBox>(&editor, "ChartLegendInverted")->click();
        EXPECT_EQ(legend.Title.TextAlignment(), chart::taCenter);
        EXPECT_TRUE(legend.Title.Visible());
    });
}

TEST_F(LegendPage, TypingInTheTitleMemoRewritesTheLinesAtEachKey)
{
    OnLegend([](TfrmUrediGraf& editor, chart::TChartLegend& legend) {
        auto* memo = Find<QPlainTextEdit>(&editor, "ChartLegendTitleText");
        memo->setFocus();
        QTest::keyClicks(memo, "Cl");
        // Each key rewrites Text from the memo's current lines.
        EXPECT_EQ(legend.Title.Text(), QStringList{"Cl"});
        // A line break ends a line: no empty line follows it.
        QTest::keyClick(memo, Qt::Key_Return);
        EXPECT_EQ(legend.Title.Text(), QStringList{"Cl"});
        QTest::keyClicks(memo, "d");
        EXPECT_EQ(legend.Title.Text(), (QStringList{"Cl", "d"}));
        QTest::keyClick(memo, Qt::Key_Return);
        // After "Cl", a return and "d", two more returns follow. The first ends "d" and the second
        // leaves one empty line, so Text holds three lines with the last one empty.
        QTest::keyClick(memo, Qt::Key_Return);
        EXPECT_EQ(legend.Title.Text(), (QStringList{"Cl", "d", ""}));
        memo->selectAll();
        // With every character deleted, Text is an empty list rather than one empty line.
        QTest::keyClick(memo, Qt::Key_Delete);
        EXPECT_EQ(legend.Title.Text(), QStringList());
    });
}

TEST_F(LegendPage, TheStyleBoxesOfBothFontsStandInAStyleGroupWhoseClickWritesThePage)
{
    OnLegend([](TfrmUrediGraf& editor, chart::TChartLegend& legend) {
        for (const char* prefix : {"ChartLegendTitleFont", "ChartLegendFont"}) {
            auto* group = Find<QGroupBox>(&editor, QString(prefix) + "Style");
            EXPECT_EQ(group->title(), "Style") << prefix;
            // All four style boxes must be direct children of the group, in both fonts.
            for (const char* style : {"Bold", "Italic", "Underline", "Strikeout"})
                EXPECT_EQ(Find<QCheckBox>(&editor, QString(prefix) + style)->parentWidget(), group) << style;

            // A click on the group itself runs the page's applier.
            const bool shown = Find<QCheckBox>(&editor, "ChartLegendVisible")->isChecked();
            // The legend's visibility is flipped behind the page so that a write-back shows: after
            // the click it matches the box again.
            legend.Visible = !shown;
            // ShowTabOf makes the group's tab current, so the group is on screen and takes the
            // click.
            editortest::ShowTabOf(group);
            const QPoint free(group->width() / 2, 2);  // on the frame's top edge
            // The point on the top edge must hit no child, so that the click reaches the group
            // itself.
            ASSERT_EQ(group->childAt(free), nullptr);
            QTest::mouseClick(group, Qt::LeftButton, Qt::NoModifier, free);
            EXPECT_EQ(legend.Visible(), shown) << prefix;
        }
    });
}

TEST_F(LegendPage, DefaultBorderKeepsTheSymbolPenAndDisablesTheBorderGroup)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        chart::TLegendSymbol& symbol = editor.Chart().Legend.Symbol;
        symbol.DefaultPen = true;
        symbol.Pen.Width = 2;
        symbol.Pen.Color = Qt::red;
        Press(editor, "Legend");
        auto* border = Find<QGroupBox>(&editor, "LegendSymbolsBorder");
        EXPECT_FALSE(border->isEnabled());  // as the editor opened

        // A Border control changed by code reaches nothing while the box is checked.
        auto* width = Find<QLineEdit>(&editor, "ChartLegendSymbolPenWidth");
        // setText on the width while DefaultPen is checked: pen width 2 and colour red are
        // expected to stay, and the group stays disabled.
        width->setText("5");
        EXPECT_EQ(symbol.Pen.Width(), 2);
        EXPECT_EQ(symbol.Pen.Color(), QColor(Qt::red));
        EXPECT_FALSE(border->isEnabled());

        auto* defaultPen = Find<QCheckBox>(&editor, "ChartLegendSymbolDefaultPen");
        // Unchecking DefaultPen writes the page: the group is enabled and the 5 set earlier
        // reaches the pen.
        defaultPen->click();
        EXPECT_FALSE(symbol.DefaultPen());
        EXPECT_TRUE(border->isEnabled());
        EXPECT_EQ(symbol.Pen.Width(), 5);

        // A load keeps the group's state until the next write-back.
        symbol.DefaultPen = true;
        // The reload checks the box but leaves the group enabled. The next write-back, from the
        // Inverted click, disables it, and the pen width stays 5.
        Press(editor, "Legend");
        EXPECT_TRUE(defaultPen->isChecked());
        EXPECT_TRUE(border->isEnabled());
        Find<QCheckBox>(&editor, "ChartLegendInverted")->click();
        EXPECT_FALSE(border->isEnabled());
        EXPECT_EQ(symbol.Pen.Width(), 5);
    });
}

TEST_F(LegendPage, AListWithoutAChosenEntryLeavesItsProperty)
{
    OnLegend([](TfrmUrediGraf& editor, chart::TChartLegend& legend) {
        legend.TextStyle = chart::ltsPercent;
        Press(editor, "Legend");
        auto* list = Find<QComboBox>(&editor, "ChartLegendTextStyle");
        EXPECT_EQ(list->currentText(), "Percent");
        // setEditText changes the shown text without choosing an entry, so the write-back from
        // Inverted leaves Percent in place. Choosing XValue then writes it.
        list->setEditText("Plain");  // typed, not chosen
        Find<QCheckBox>(&editor, "ChartLegendInverted")->click();
        EXPECT_EQ(legend.TextStyle(), chart::ltsPercent);
        Choose(list, "XValue");
        EXPECT_EQ(legend.TextStyle(), chart::ltsXValue);
    });
}

TEST_F(LegendPage, AFieldThatIsNoWholeNumberStopsTheWriteThere)
{
    OnLegend([this](TfrmUrediGraf& editor, chart::TChartLegend& legend) {
        const bool inverted = legend.Inverted();
        const int margin = legend.HorizMargin();
        {
            // Changes the page holds but has not written yet.
            const QSignalBlocker quietBox(Find<QCheckBox>(&editor, "ChartLegendInverted"));
            // The blockers keep both controls from writing while they change, so the page holds a
            // flipped Inverted and a margin 9 above the chart's. Blocking ends at the closing
            // brace.
            Find<QCheckBox>(&editor, "ChartLegendInverted")->setChecked(!inverted);
            auto* marginEdit = Find<QLineEdit>(&editor, "ChartLegendHorizMargin");
            const QSignalBlocker quietEdit(marginEdit);
            marginEdit->setText(QString::number(margin + 9));
        }
        // Each text makes VertSpacing fail, and one error quotes it, for example "''1,5'' is not a
        // valid integer value". Inverted, written before the field, takes the page's value, while
        // HorizMargin, written after it, keeps the chart's.
        for (const char* text : {"-", "", "1,5"}) {
            dialogs->ClearCalls();
            Find<QLineEdit>(&editor, "ChartLegendVertSpacing")->setText(text);
            EXPECT_EQ(dialogs->Texts(Kind::Error),
                      QStringList{QStringLiteral("''%1'' is not a valid integer value").arg(text)});
            EXPECT_EQ(legend.Inverted(), !inverted) << text;  // before the field
            EXPECT_EQ(legend.HorizMargin(), margin) << text;  // after it
        }
    });
}

TEST_F(LegendPage, ItsFieldsPassTheirKeysThroughTheNumericFilter)
{
    OnLegend([](TfrmUrediGraf& editor, chart::TChartLegend&) {
        // The symbol's Border group enabled, so its width takes keys too.
        auto* defaultPen = Find<QCheckBox>(&editor, "ChartLegendSymbolDefaultPen");
        // Either click leads to a write with DefaultPen unchecked, which leaves the Border group
        // enabled, as the default-border test showed.
        if (defaultPen->isChecked())
            defaultPen->click();
        else
            Find<QCheckBox>(&editor, "ChartLegendInverted")->click();
        ASSERT_TRUE(Find<QGroupBox>(&editor, "LegendSymbolsBorder")->isEnabled());
        // Searched only under the legend page control, so fields on other pages do not count
        // toward the 14.
        const auto edits = editor.PageControlLegend->findChildren<gui::LabeledEdit*>();
        EXPECT_EQ(edits.size(), 14);
        for (gui::LabeledEdit* edit : edits) {
            // setText puts the cursor at the end, so "a2" is typed there: the letter is dropped
            // and the digit kept, giving "12".
            edit->setText("1");
            QTest::keyClicks(edit, "a2");
            EXPECT_EQ(edit->text(), "12") << edit->objectName().toStdString();
        }
    });
}

}  // namespace
