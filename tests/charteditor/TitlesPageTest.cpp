// The Titles page, shared by the title, subtitle, sub-foot and foot: what
// its loader shows, what its controls write, the bevel's width and the text
// lines. Driven from the editor opened on a histogram's graph window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>

#include "EditorTestSupport.h"
#include "charteditor/pages/TitlesPage.h"
#include "gui/ColorButton.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"
#include "gui/UpDown.h"

namespace {

using editortest::Find;
using chart::TChartTitle;
using chart::TFontStyles;
using editortest::Choose;
using editortest::Press;
using editortest::TypeOver;
using Kind = gui::ScriptedDialogs::Kind;

// Tests that capture this use the fixture's dialogs to read error texts and to queue colours.
class TitlesPage : public editortest::EditorTest {};

TEST_F(TitlesPage, FooterEditsTheFootAndSubTitleShowsItsOwnValues)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        chart::TChart& c = editor.Chart();
        // These values are set before any node is pressed, because the page loads the chart's
        // values when its node is pressed.
        c.Title.Text = QStringList{"Histogram"};
        c.Title.Alignment = chart::taCenter;
        c.SubTitle.Text = QStringList{"first", "second"};
        c.SubTitle.Alignment = chart::taRightJustify;
        c.SubTitle.Visible = true;
        c.SubTitle.Bevel = chart::bvRaised;
        c.SubTitle.BevelWidth = 4;
        c.SubTitle.Transparency = 25;
        c.SubTitle.Frame.Style = chart::psDot;
        c.SubTitle.Font.Name = "Courier";
        c.SubTitle.Shadow.HorizSize = 7;
        charteditor::TitlesPage& page = editor.Titles();

        Press(editor, "Title");
        EXPECT_EQ(page.ChartTitleText->toPlainText(), "Histogram");
        EXPECT_EQ(page.ChartTitleAlignment->currentText(), "Center");
        // Counts changes to the chart. Loading SubTitle's values into the page must write nothing
        // back.
        const editortest::ChangeCounter changes(c);
        Press(editor, "SubTitle");
        EXPECT_EQ(changes.Count(), 0);
        EXPECT_EQ(page.ChartTitleText->toPlainText(), "first\nsecond");
        EXPECT_EQ(page.ChartTitleAlignment->currentText(), "RightJustify");
        // The alignment text reads RightJustify while no item is current.
        EXPECT_EQ(page.ChartTitleAlignment->currentIndex(), -1);
        EXPECT_TRUE(page.ChartTitleVisible->isChecked());
        EXPECT_EQ(page.ChartTitleBevel->currentText(), "Raised");
        EXPECT_EQ(page.ChartTitleBevelWidth->Edit->text(), "4");
        EXPECT_EQ(page.ChartTitleTransparency->Edit->text(), "25");
        EXPECT_EQ(page.ChartTitleFrame->Style->currentText(), "Dot");
        EXPECT_EQ(page.ChartTitleFont->Name->currentText(), "Courier");
        EXPECT_EQ(page.ChartTitleShadow->HorizSize.Edit->text(), "7");
        EXPECT_EQ(page.ChartTitleShadow->HorizSize.UpDown->Position(), 7);

        Press(editor, "Footer");
        // After Footer is pressed, the shared controls write to Foot alone. SubFoot keeps
        // SubTitle's font size and Title keeps its text.
        page.ChartTitleVisible->click();
        EXPECT_EQ(c.Foot.Visible(), page.ChartTitleVisible->isChecked());
        TypeOver(page.ChartTitleFont->Size.Edit, "12");
        EXPECT_EQ(c.Foot.Font.Size(), 12);
        EXPECT_EQ(c.SubFoot.Font.Size(), c.SubTitle.Font.Size());
        EXPECT_EQ(c.Title.Text(), QStringList{"Histogram"});
    });
}

TEST_F(TitlesPage, TheBevelWidthIsEnabledOnlyWhileThereIsABevel)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        TChartTitle& foot = editor.Chart().Foot;
        foot.Bevel = chart::bvNone;
        charteditor::TitlesPage& page = editor.Titles();
        Press(editor, "Footer");
        EXPECT_FALSE(page.ChartTitleBevelWidth->Edit->isEnabled());
        EXPECT_FALSE(page.ChartTitleBevelWidth->UpDown->isEnabled());

        // Choose picks the list item with that text, and the choice is written to Foot at once.
        Choose(page.ChartTitleBevel, "Raised");
        EXPECT_EQ(foot.Bevel(), chart::bvRaised);
        EXPECT_TRUE(page.ChartTitleBevelWidth->Edit->isEnabled());
        EXPECT_TRUE(page.ChartTitleBevelWidth->UpDown->isEnabled());
        TypeOver(page.ChartTitleBevelWidth->Edit, "3");
        EXPECT_EQ(foot.BevelWidth(), 3);

        Choose(page.ChartTitleBevel, "None");
        EXPECT_EQ(foot.Bevel(), chart::bvNone);
        EXPECT_FALSE(page.ChartTitleBevelWidth->Edit->isEnabled());
        EXPECT_FALSE(page.ChartTitleBevelWidth->UpDown->isEnabled());
    });
}

TEST_F(TitlesPage, EachKeystrokeInTheMemoRewritesTheLines)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        TChartTitle& title = editor.Chart().Title;
        QPlainTextEdit* memo = editor.Titles().ChartTitleText;
        // Loaded and written back, the lines stay as they were, a last empty one too.
        for (const QStringList& lines : {QStringList{"a", ""}, QStringList{""}, QStringList{"a", "b"}, QStringList()}) {
            title.Text = lines;
            Press(editor, "Title");
            editor.Titles().ChartTitleAdjustFrame->click();
            EXPECT_EQ(title.Text(), lines) << lines.join('|').toStdString();
        }
        memo->setFocus();
        memo->selectAll();
        // Clearing the memo gives an empty list, not one empty line.
        QTest::keyClick(memo, Qt::Key_Backspace);
        EXPECT_EQ(title.Text(), QStringList());

        QTest::keyClicks(memo, "Fall");
        EXPECT_EQ(title.Text(), QStringList{"Fall"});
        // The trailing newline of the memo's text is dropped. "Fall\n" stays {"Fall"}, while
        // "Fall\nv\n\n" gives {"Fall","v",""}.
        QTest::keyClick(memo, Qt::Key_Return);
        EXPECT_EQ(title.Text(), QStringList{"Fall"});
        QTest::keyClicks(memo, "v");
        EXPECT_EQ(title.Text(), (QStringList{"Fall", "v"}));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_Return);
        EXPECT_EQ(title.Text(), (QStringList{"Fall", "v", ""}));
    });
}

// The plot's top edge after drawing the chart as the graph window would.
int PlotTop(chart::TChart& chart)
{
    QImage image(442, 331, QImage::Format_RGB32);
    QPainter painter(&image);
    // Drawing sets ChartRect as a side effect. Its top moves down as the title takes more lines.
    chart.Draw(painter, image.rect());
    return chart.ChartRect.top();
}

TEST_F(TitlesPage, ATitleOfThreeLinesIsDrawnAsThreeLines)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        chart::TChart& c = editor.Chart();
        charteditor::TitlesPage& page = editor.Titles();
        Press(editor, "Title");
        if (!page.ChartTitleVisible->isChecked())
            page.ChartTitleVisible->click();
        page.ChartTitleText->setPlainText("one");
        const int oneLine = PlotTop(c);
        page.ChartTitleText->setPlainText("one\ntwo");
        const int twoLines = PlotTop(c);
        page.ChartTitleText->setPlainText("one\ntwo\nthree");
        const int threeLines = PlotTop(c);

        EXPECT_EQ(c.Title.Text(), (QStringList{"one", "two", "three"}));
        // The second line's height, taken as the drop in the plot top from one line to two.
        const int lineHeight = twoLines - oneLine;
        EXPECT_GT(lineHeight, 5);
        // A third line must add that height again, within one pixel for rounding.
        EXPECT_NEAR(threeLines - oneLine, 2 * lineHeight, 1);
    });
}

TEST_F(TitlesPage, CheckingItalicOfABoldUnderlinedTitleKeepsBoth)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        TChartTitle& sub = editor.Chart().SubFoot;
        sub.Font.Style = TFontStyles{chart::fsBold, chart::fsUnderline};
        charteditor::FontGroup& font = *editor.Titles().ChartTitleFont;
        Press(editor, "SubFoot");
        EXPECT_TRUE(font.Bold->isChecked());
        EXPECT_TRUE(font.Underline->isChecked());
        EXPECT_FALSE(font.Italic->isChecked());
        EXPECT_FALSE(font.Strikeout->isChecked());
        font.Italic->click();
        // Clicking Italic adds only italic to the styles, and clicking Bold removes only bold.
        EXPECT_EQ(sub.Font.Style(), (TFontStyles{chart::fsBold, chart::fsItalic, chart::fsUnderline}));
        font.Bold->click();
        EXPECT_EQ(sub.Font.Style(), (TFontStyles{chart::fsItalic, chart::fsUnderline}));
    });
}

TEST_F(TitlesPage, RightAfterALoadTheListsWriteNothing)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        TChartTitle& title = editor.Chart().Title;
        charteditor::TitlesPage& page = editor.Titles();
        Press(editor, "Title");
        // These are changed in the chart after the page loaded, so the lists now show stale
        // values.
        title.Alignment = chart::taLeftJustify;
        title.Bevel = chart::bvLowered;
        title.Frame.Style = chart::psDash;

        // A click on one control must not make the untouched lists write their stale values over
        // the chart's.
        page.ChartTitleVisible->click();

        EXPECT_EQ(title.Visible(), page.ChartTitleVisible->isChecked());
        EXPECT_EQ(title.Alignment(), chart::taLeftJustify);
        EXPECT_EQ(title.Bevel(), chart::bvLowered);
        EXPECT_EQ(title.Frame.Style(), chart::psDash);

        // Lists that are chosen from still write their values.
        Choose(page.ChartTitleAlignment, "RightJustify");
        Choose(page.ChartTitleFrame->Style, "DashDot");
        EXPECT_EQ(title.Alignment(), chart::taRightJustify);
        EXPECT_EQ(title.Frame.Style(), chart::psDashDot);
    });
}

TEST_F(TitlesPage, AnEmptyFrameWidthStopsTheWriteBackBeforeTheFont)
{
    editortest::EditHistogram([this](TfrmUrediGraf& editor) {
        TChartTitle& title = editor.Chart().Title;
        charteditor::TitlesPage& page = editor.Titles();
        Press(editor, "Title");
        // These are set opposite to the page's check boxes, so a write back shows up as a match.
        title.Transparent = !page.ChartTitleTransparent->isChecked();
        title.Frame.Visible = !page.ChartTitleFrame->Visible->isChecked();
        title.Shadow.VertSize = 9;
        title.Font.Size = 20;
        QLineEdit* width = page.ChartTitleFrame->Width->Edit;
        width->setFocus();
        width->selectAll();
        // An empty frame width fails to parse and reports an error. The check boxes before it are
        // written back, while the font and shadow after it keep the chart's values.
        QTest::keyClick(width, Qt::Key_Backspace);

        EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"'''' is not a valid integer value"});
        EXPECT_EQ(title.Transparent(), page.ChartTitleTransparent->isChecked());
        EXPECT_EQ(title.Frame.Visible(), page.ChartTitleFrame->Visible->isChecked());
        EXPECT_EQ(title.Font.Size(), 20);
        EXPECT_EQ(title.Shadow.VertSize(), 9);
    });
}

TEST_F(TitlesPage, EachControlWritesItsProperty)
{
    editortest::EditHistogram([this](TfrmUrediGraf& editor) {
        TChartTitle& sub = editor.Chart().SubTitle;
        charteditor::TitlesPage& page = editor.Titles();
        Press(editor, "SubTitle");
        const std::pair<QLineEdit*, std::function<int()>> fields[] = {
            {page.ChartTitleTransparency->Edit, [&] { return sub.Transparency(); }},
            {page.ChartTitleFrame->Width->Edit, [&] { return sub.Frame.Width(); }},
            {page.ChartTitleFont->Size.Edit, [&] { return sub.Font.Size(); }},
            {page.ChartTitleShadow->HorizSize.Edit, [&] { return sub.Shadow.HorizSize(); }},
            {page.ChartTitleShadow->VertSize.Edit, [&] { return sub.Shadow.VertSize(); }},
        };
        // Values run 11 to 15, one per field, so a field writing the wrong property is caught.
        int value = 10;
        for (const auto& [edit, written] : fields) {
            edit->setText(QString::number(++value));
            EXPECT_EQ(written(), value) << edit->objectName().toStdString();
        }
        const std::pair<QCheckBox*, std::function<bool()>> boxes[] = {
            {page.ChartTitleAdjustFrame, [&] { return sub.AdjustFrame(); }},
            {page.ChartTitleTransparent, [&] { return sub.Transparent(); }},
            {page.ChartTitleFrame->Visible, [&] { return sub.Frame.Visible(); }},
            {page.ChartTitleShadow->Visible, [&] { return sub.Shadow.Visible(); }},
        };
        for (const auto& [box, written] : boxes) {
            box->click();
            EXPECT_EQ(written(), box->isChecked()) << box->objectName().toStdString();
        }
        const std::pair<gui::ColorButton*, std::function<QColor()>> buttons[] = {
            {page.ChartTitleColor, [&] { return sub.Color(); }},
            {page.ChartTitleFrame->Color, [&] { return sub.Frame.Color(); }},
            {page.ChartTitleFont->Color, [&] { return sub.Font.Color(); }},
            {page.ChartTitleShadow->Color, [&] { return sub.Shadow.Color(); }},
        };
        int hue = 0;
        for (const auto& [button, written] : buttons) {
            const QColor colour = QColor::fromHsv(hue += 50, 255, 200);
            // The scripted colour dialog returns this colour when the button is clicked. The hues
            // 50, 100, 150 and 200 keep each button's colour distinct.
            dialogs->QueueColor(colour);
            button->click();
            EXPECT_EQ(written(), colour) << button->objectName().toStdString();
        }
        for (QLineEdit* edit : {page.ChartTitleTransparency->Edit, page.ChartTitleFont->Size.Edit}) {
            edit->setText("1");
            // Typing "q2" after "1" leaves "12", so the non-digit is rejected.
            QTest::keyClicks(edit, "q2");
            EXPECT_EQ(edit->text(), "12");
        }
    });
}

}  // namespace
