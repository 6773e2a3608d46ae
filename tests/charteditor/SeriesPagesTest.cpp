// The five series pages: what their fill shows and what each control writes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QTabWidget>

#include "EditorTestSupport.h"
#include "chart/ArrowSeries.h"
#include "chart/BarSeries.h"
#include "chart/BubbleSeries.h"
#include "chart/LineSeries.h"
#include "chart/PointSeries.h"
#include "charteditor/pages/ArrowSeriesPage.h"
#include "charteditor/pages/BarSeriesPage.h"
#include "charteditor/pages/BubbleSeriesPage.h"
#include "charteditor/pages/LineSeriesPage.h"
#include "charteditor/pages/PointSeriesPage.h"
#include "charteditor/pages/SeriesPages.h"
#include "gui/ColorButton.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"
#include "gui/UpDown.h"

namespace {

using editortest::Find;
using charteditor::EditorState;
using charteditor::PageId;
using editortest::Choose;
using editortest::Press;
using editortest::TypeOver;
using Kind = gui::ScriptedDialogs::Kind;

// Series 0 of the chart must be a bar series; a dynamic_cast on a reference throws std::bad_cast
// otherwise.
chart::TBarSeries& BarOf(TfrmUrediGraf& editor) { return dynamic_cast<chart::TBarSeries&>(*editor.Chart().Series(0)); }

// The histogram's bar series on the Bar page, opened from the graph window.
void OnBarPage(const std::function<void(TfrmUrediGraf&, chart::TBarSeries&)>& body)
{
    editortest::EditHistogram([&](TfrmUrediGraf& editor) {
        // The histogram's only series is reached by its button "Series1", which opens the Bar
        // page.
        Press(editor, "Series1");
        body(editor, BarOf(editor));
    });
}

// The base fixture supplies the dialogs member that the tests below reach through this.
class BarPage : public editortest::EditorTest {};

TEST_F(BarPage, ShowsTheBarSeriesValuesAndItsLoadingWritesNothing)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        chart::TBarSeries& bar = BarOf(editor);
        // These values are set before the page opens, so the checks below show the page loading
        // them from the series.
        bar.BarPen.Style = chart::psDot;
        bar.ColorEachPoint = true;
        bar.OffsetPercent = 12;
        // The counter starts before the page opens, so any write caused by loading would show in
        // its count.
        const editortest::ChangeCounter changes(editor.Chart());
        Press(editor, "Series1");
        EXPECT_EQ(changes.Count(), 0);
        EXPECT_EQ(Find<QComboBox>(&editor, "BarSerStyle")->currentText(), "Rectangle");
        // The combo box shows "Rectangle" while no item is selected, so the text and the index are
        // both checked.
        EXPECT_EQ(Find<QComboBox>(&editor, "BarSerStyle")->currentIndex(), -1);
        EXPECT_EQ(Find<QLineEdit>(&editor, "BarSerWidth")->text(), "70");
        EXPECT_EQ(Find<QLineEdit>(&editor, "BarSerOffset")->text(), "12");
        EXPECT_EQ(Find<QLineEdit>(&editor, "BarSerBorderWidth")->text(), "1");
        EXPECT_EQ(Find<QComboBox>(&editor, "BarSerBorderStyle")->currentText(), "Dot");
        // CheckBox1 reflects ColorEachPoint, which was set to true above.
        EXPECT_TRUE(Find<QCheckBox>(&editor, "CheckBox1")->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(&editor, "BarSerBorderVisible")->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(&editor, "BarSerVisible")->isChecked());
        EXPECT_EQ(Find<QComboBox>(&editor, "BarSerXValuesSort")->currentText(), "Ascending");
        EXPECT_TRUE(Find<QCheckBox>(&editor, "BarSerMarksVisible")->isChecked());
        EXPECT_EQ(Find<gui::ColorButton>(&editor, "BarSerColor")->Color(), bar.SeriesColor());
        EXPECT_EQ(Find<gui::ColorButton>(&editor, "BarSerBorderColor")->Color(), bar.BarPen.Color());

        // Pressed again with its flag set, the page still writes nothing.
        Press(editor, "Series1");
        // The second press of "Series1", with the page already loaded, must leave the count at
        // zero as well.
        EXPECT_EQ(changes.Count(), 0);
    });
}

TEST_F(BarPage, ControlsWriteTheBarSeries)
{
    OnBarPage([this](TfrmUrediGraf& editor, chart::TBarSeries& bar) {
        Choose(Find<QComboBox>(&editor, "BarSerStyle"), "Pyramid");
        EXPECT_EQ(bar.BarStyle(), chart::bsPyramid);
        Choose(Find<QComboBox>(&editor, "BarSerBorderStyle"), "DashDot");
        EXPECT_EQ(bar.BarPen.Style(), chart::psDashDot);
        // This also pins the numeric value of psDashDot at 3.
        EXPECT_EQ(static_cast<int>(chart::psDashDot), 3);

        TypeOver(Find<QLineEdit>(&editor, "BarSerWidth"), "45");
        EXPECT_EQ(bar.BarWidthPercent(), 45);
        TypeOver(Find<QLineEdit>(&editor, "BarSerDepth"), "30");
        EXPECT_EQ(bar.DepthPercent(), 30);
        TypeOver(Find<QLineEdit>(&editor, "BarSerOffset"), "-20");
        EXPECT_EQ(bar.OffsetPercent(), -20);
        // A single Up click raises the border width from its shown 1 to 2.
        Find<gui::UpDown>(&editor, "BarSerBorderWidthUpDown")->Click(gui::UpDownButton::Up);
        EXPECT_EQ(bar.BarPen.Width(), 2);

        Find<QCheckBox>(&editor, "BarSerSideMargins")->click();
        // The expected value is read back from the box itself, because the check does not rely on
        // the box's starting state.
        EXPECT_EQ(bar.SideMargins(), Find<QCheckBox>(&editor, "BarSerSideMargins")->isChecked());
        Find<QCheckBox>(&editor, "BarSerBorderVisible")->click();
        EXPECT_FALSE(bar.BarPen.Visible());
        Find<QCheckBox>(&editor, "CheckBox1")->click();
        EXPECT_TRUE(bar.ColorEachPoint());
        Find<QCheckBox>(&editor, "BarSerVisible")->click();
        EXPECT_FALSE(bar.Active());
        Find<QCheckBox>(&editor, "BarSerShowLegend")->click();
        EXPECT_FALSE(bar.ShowInLegend());
        Find<QCheckBox>(&editor, "BarSerDateTimeBottomAxis")->click();
        EXPECT_TRUE(bar.XValues.DateTime());
        Find<QCheckBox>(&editor, "BarSerDateTimeLeftAxis")->click();
        EXPECT_TRUE(bar.YValues.DateTime());

        // Each colour is queued before its click and taken by the dialog that the click opens.
        // Afterwards, the border colour change must leave the series colour red.
        dialogs->QueueColor(Qt::red);
        Find<gui::ColorButton>(&editor, "BarSerColor")->click();
        EXPECT_EQ(bar.SeriesColor(), QColor(Qt::red));
        dialogs->QueueColor(Qt::blue);
        Find<gui::ColorButton>(&editor, "BarSerBorderColor")->click();
        EXPECT_EQ(bar.BarPen.Color(), QColor(Qt::blue));
        EXPECT_EQ(bar.SeriesColor(), QColor(Qt::red));
    });
}

// The bars' width in pixels as the chart draws them now.
double DrawnBarWidth(chart::TChart& chart, chart::TBarSeries& bar)
{
    QImage image(442, 331, QImage::Format_RGB32);
    QPainter painter(&image);
    chart.Draw(painter, image.rect());
    return bar.BarWidthPixels();
}

TEST_F(BarPage, ABarWidthTypedOnThePageNarrowsTheDrawnBars)
{
    OnBarPage([](TfrmUrediGraf& editor, chart::TBarSeries& bar) {
        // The width is measured at the loaded 70 %. Typing 35 halves the percentage, so the drawn
        // width must halve, within one pixel.
        const double wide = DrawnBarWidth(editor.Chart(), bar);
        TypeOver(Find<QLineEdit>(&editor, "BarSerWidth"), "35");
        EXPECT_NEAR(DrawnBarWidth(editor.Chart(), bar), wide / 2, 1.0);
    });
}

TEST_F(BarPage, ValueOrderEntriesWriteTheirOrder)
{
    OnBarPage([](TfrmUrediGraf& editor, chart::TBarSeries& bar) {
        QComboBox* sort = Find<QComboBox>(&editor, "BarSerXValuesSort");
        // There are exactly three entries. Choosing "Ascending" last shows that the entry it
        // started on also writes its order.
        EXPECT_EQ(sort->count(), 3);
        Choose(sort, "Descending");
        EXPECT_EQ(bar.XValues.Order(), chart::loDescending);
        Choose(sort, "None");
        EXPECT_EQ(bar.XValues.Order(), chart::loNone);
        Choose(sort, "Ascending");
        EXPECT_EQ(bar.XValues.Order(), chart::loAscending);
    });
}

TEST_F(BarPage, AClearedBarWidthReportsTheConversionErrorAndWritesNothing)
{
    OnBarPage([this](TfrmUrediGraf& editor, chart::TBarSeries& bar) {
        QLineEdit* width = Find<QLineEdit>(&editor, "BarSerWidth");
        width->setFocus();
        width->selectAll();
        // Backspace over the selected text empties the field. The empty text is quoted in the
        // conversion error, and the bar width keeps its loaded 70.
        QTest::keyClick(width, Qt::Key_Backspace);
        EXPECT_EQ(width->text(), "");
        EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"'''' is not a valid integer value"});
        EXPECT_EQ(bar.BarWidthPercent(), 70);
    });
}

TEST_F(BarPage, ACancelledColourDialogChangesNothing)
{
    OnBarPage([this](TfrmUrediGraf& editor, chart::TBarSeries& bar) {
        auto* button = Find<gui::ColorButton>(&editor, "BarSerBorderColor");
        const QColor before = button->Color();
        const editortest::ChangeCounter changes(editor.Chart());
        // A cancel is queued, so the dialog opens but returns no colour. The button, the pen and
        // the change count must then stay as they were.
        dialogs->QueueColorCancel();
        button->click();
        EXPECT_EQ(dialogs->Last().kind, Kind::ChooseColor);
        EXPECT_EQ(button->Color(), before);
        EXPECT_EQ(bar.BarPen.Color(), before);
        EXPECT_EQ(changes.Count(), 0);
    });
}

TEST_F(BarPage, NumericFieldsFilterTheirKeysExceptTheMarksArrowFields)
{
    OnBarPage([](TfrmUrediGraf& editor, chart::TBarSeries&) {
        // Each of these seven fields must drop both 'x' and '+' and keep its text.
        for (const char* name : {"BarSerDepth", "BarSerWidth", "BarSerOffset", "BarSerBorderWidth",
                                 "BarSerMarksFontSize", "BarSerMarksShadowSizeHor", "BarSerMarksShadowSizeVert"}) {
            QLineEdit* edit = Find<QLineEdit>(&editor, name);
            const QString before = edit->text();
            QTest::keyClicks(edit, "x+");
            EXPECT_EQ(edit->text(), before) << name;
        }
        for (const char* name : {"BarSerMarksArrowWidth", "BarSerMarksArrowLength"}) {
            QLineEdit* edit = Find<QLineEdit>(&editor, name);
            // The field is cleared first, so an unfiltered 'x' leaves exactly "x".
            edit->setText("");
            QTest::keyClicks(edit, "x");
            EXPECT_EQ(edit->text(), "x") << name;
        }
    });
}

// Pages other than Bar: the program reaches them only through charts built here.
class OtherSeriesPages : public ::testing::Test {
protected:
    // The editor state is reset for each test, so page-loaded flags and drag state from earlier
    // tests cannot leak in.
    OtherSeriesPages() { charteditor::ResetEditorState(); }

    // The fixture's chart must hold its series before this is called. The window is kept in
    // window, and a dynamic_cast reference to it is returned.
    TfrmUrediGraf& Open()
    {
        window = CreateUrediGraf(chart);
        auto& editor = dynamic_cast<TfrmUrediGraf&>(*window);
        editortest::ShowAndActivate(editor);
        return editor;
    }

    // Only visible page containers are collected, by object name, in the order PageContainers
    // gives them.
    QStringList Shown(const TfrmUrediGraf& editor) const
    {
        QStringList shown;
        for (QWidget* page : editor.PageContainers())
            if (page->isVisible())
                shown << page->objectName();
        return shown;
    }

    // Members are destroyed in reverse order, so the editor window goes before the chart it edits.
    gui::ScriptedDialogsScope dialogs;
    chart::TChart chart;
    std::unique_ptr<QDialog> window;
};

TEST_F(OtherSeriesPages, LinePageShowsItsPointerStyleAndWritesTheLineSeries)
{
    auto* line = new chart::TLineSeries;
    line->Pointer.Style = chart::psDiamond;
    line->LinePen.Style = chart::psDash;
    line->LinePen.Width = 3;
    chart.AddSeries(line);
    TfrmUrediGraf& editor = Open();
    // The series has no name, so its button is "Series1" while the name label shows only "Line: ".
    Press(editor, "Series1");
    EXPECT_EQ(Shown(editor), QStringList{"LineSerGroupBox"});
    EXPECT_EQ(editor.oznSeriesName->text(), "Line: ");
    EXPECT_EQ(Find<QComboBox>(&editor, "LineSerPointStyle")->currentText(), "Diamond");
    EXPECT_EQ(Find<QComboBox>(&editor, "LineSerLineStyle")->currentText(), "Dash");
    EXPECT_EQ(Find<QLineEdit>(&editor, "LineSerLineWidth")->text(), "3");

    Choose(Find<QComboBox>(&editor, "LineSerPointStyle"), "Circle");
    EXPECT_EQ(line->Pointer.Style(), chart::psCircle);
    Choose(Find<QComboBox>(&editor, "LineSerLineStyle"), "Clear");
    EXPECT_EQ(line->LinePen.Style(), chart::psClear);
    TypeOver(Find<QLineEdit>(&editor, "LineSerLineWidth"), "5");
    EXPECT_EQ(line->LinePen.Width(), 5);
    TypeOver(Find<QLineEdit>(&editor, "LineSerPointHeight"), "7");
    EXPECT_EQ(line->Pointer.VertSize(), 7);
    Choose(Find<QComboBox>(&editor, "LineSerYValuesSort"), "Descending");
    EXPECT_EQ(line->YValues.Order(), chart::loDescending);
    Find<QCheckBox>(&editor, "LineSerPointVisible")->click();
    // The expected value is read back from the checkbox, whatever its initial state.
    EXPECT_EQ(line->Pointer.Visible(), Find<QCheckBox>(&editor, "LineSerPointVisible")->isChecked());
}

TEST_F(OtherSeriesPages, PointPageWritesThePointerAndItsBorder)
{
    auto* point = new chart::TPointSeries;
    point->Name = "dots";
    chart.AddSeries(point);
    TfrmUrediGraf& editor = Open();
    Press(editor, "dots");
    EXPECT_EQ(Shown(editor), QStringList{"PointSerGroupBox"});
    EXPECT_EQ(editor.oznSeriesName->text(), "Point: dots");
    // The series picture is compared as an image against SeriesImage(1); the bubble test below
    // expects SeriesImage(4).
    EXPECT_EQ(editor.Image1->pixmap().toImage(), charteditor::SeriesImage(1).toImage());
    Choose(Find<QComboBox>(&editor, "PointSerPointStyle"), "Circle");
    EXPECT_EQ(point->Pointer.Style(), chart::psCircle);
    Choose(Find<QComboBox>(&editor, "PointSerBorderStyle"), "DashDot");
    EXPECT_EQ(point->Pointer.Pen.Style(), chart::psDashDot);
    TypeOver(Find<QLineEdit>(&editor, "PointSerPointWidth"), "6");
    EXPECT_EQ(point->Pointer.HorizSize(), 6);
    TypeOver(Find<QLineEdit>(&editor, "PointSerPointBordWidth"), "4");
    EXPECT_EQ(point->Pointer.Pen.Width(), 4);
    Find<QCheckBox>(&editor, "PointSerPointBordVisible")->click();
    EXPECT_EQ(point->Pointer.Pen.Visible(), Find<QCheckBox>(&editor, "PointSerPointBordVisible")->isChecked());
}

TEST_F(OtherSeriesPages, ABubbleSeriesShowsItsPageAboveThePointPage)
{
    auto* bubble = new chart::TBubbleSeries;
    bubble->Name = "bubbles";
    bubble->Pointer.Pen.Width = 2;
    chart.AddSeries(bubble);
    TfrmUrediGraf& editor = Open();
    Press(editor, "bubbles");
    // A bubble series shows both the point page and its own page, in this order, and marks both as
    // loaded.
    EXPECT_EQ(Shown(editor), (QStringList{"PointSerGroupBox", "BubbleSerGroupBox"}));
    EXPECT_EQ(editor.oznSeriesName->text(), "Bubble: bubbles");
    EXPECT_EQ(editor.Image1->pixmap().toImage(), charteditor::SeriesImage(4).toImage());
    EXPECT_TRUE(EditorState().PageLoaded[PageId::Point]);
    EXPECT_TRUE(EditorState().PageLoaded[PageId::Bubble]);
    // Created later, the bubble page lies above the point page.
    const QObjectList& siblings = editor.BubbleSerGroupBox->parentWidget()->children();
    EXPECT_GT(siblings.indexOf(editor.BubbleSerGroupBox), siblings.indexOf(editor.PointSerGroupBox));
    EXPECT_EQ(Find<QLineEdit>(&editor, "BubbleSerBorderWidth")->text(), "2");

    TypeOver(Find<QLineEdit>(&editor, "BubbleSerBorderWidth"), "5");
    EXPECT_EQ(bubble->Pointer.Pen.Width(), 5);
    Choose(Find<QComboBox>(&editor, "BubbleSerStyle"), "Triangle");
    EXPECT_EQ(bubble->Pointer.Style(), chart::psTriangle);
    Find<QCheckBox>(&editor, "BubbleSerColorEach")->click();
    EXPECT_EQ(bubble->ColorEachPoint(), Find<QCheckBox>(&editor, "BubbleSerColorEach")->isChecked());
    Choose(Find<QComboBox>(&editor, "BubbleSerXValuesSort"), "None");
    EXPECT_EQ(bubble->XValues.Order(), chart::loNone);
}

TEST_F(OtherSeriesPages, ArrowPageVisibleShowsAndSetsWhetherTheSeriesIsActive)
{
    auto* arrow = new chart::TArrowSeries;
    arrow->Name = "arrows";
    arrow->Active = false;
    arrow->ArrowWidth = 9;
    chart.AddSeries(arrow);
    TfrmUrediGraf& editor = Open();
    Press(editor, "arrows");
    EXPECT_EQ(Shown(editor), (QStringList{"PointSerGroupBox", "ArrowSerGroupBox"}));
    EXPECT_EQ(editor.oznSeriesName->text(), "Arrow: arrows");
    QCheckBox* visible = Find<QCheckBox>(&editor, "ArrowSerVisible");
    // The series was inactive, so "Visible" starts unchecked, and clicking it turns the series
    // active.
    EXPECT_FALSE(visible->isChecked());
    visible->click();
    EXPECT_TRUE(arrow->Active());
    EXPECT_EQ(Find<QLineEdit>(&editor, "ArrowSerArrowWidth")->text(), "9");
    TypeOver(Find<QLineEdit>(&editor, "ArrowSerArrowHeight"), "12");
    EXPECT_EQ(arrow->ArrowHeight(), 12);
    TypeOver(Find<QLineEdit>(&editor, "ArrowSerWidth"), "3");
    EXPECT_EQ(arrow->Pointer.Pen.Width(), 3);
    Choose(Find<QComboBox>(&editor, "ArrowSerStyle"), "Dot");
    EXPECT_EQ(arrow->Pointer.Pen.Style(), chart::psDot);
}

TEST_F(OtherSeriesPages, TheTwentyTwoSeriesFieldsPassTheirKeysThroughTheFilter)
{
    // The chart is empty, yet every series page and field is found by name.
    TfrmUrediGraf& editor = Open();
    const char* filtered[] = {"LineSerPointWidth", "LineSerPointHeight", "LineSerLineWidth",
                              "PointSerPointWidth", "PointSerPointHeight", "PointSerPointBordWidth",
                              "BarSerDepth", "BarSerWidth", "BarSerOffset", "BarSerBorderWidth",
                              "BarSerMarksFontSize", "BarSerMarksShadowSizeHor", "BarSerMarksShadowSizeVert",
                              "BubbleSerBorderWidth", "BubbleSerMarksArrowWidth", "BubbleSerMarksArrowLength",
                              "BubbleSerMarksFontSize", "BubbleSerMarksShadowSizeHor",
                              "BubbleSerMarksShadowSizeVert", "ArrowSerWidth", "ArrowSerArrowWidth",
                              "ArrowSerArrowHeight"};
    for (const char* name : filtered) {
        QLineEdit* edit = Find<QLineEdit>(&editor, name);
        // Each field starts at "1". Typing "a2" must drop the letter and keep the digit, giving
        // "12".
        edit->setText("1");
        QTest::keyClicks(edit, "a2");
        EXPECT_EQ(edit->text(), "12") << name;
    }
    size_t seriesEdits = 0;
    // Each pointer is cast to QWidget* so the braced list forms one initializer_list type.
    for (QWidget* page : {static_cast<QWidget*>(editor.LineSerGroupBox), static_cast<QWidget*>(editor.PointSerGroupBox),
                          static_cast<QWidget*>(editor.BarSerGroupBox), static_cast<QWidget*>(editor.BubbleSerGroupBox),
                          static_cast<QWidget*>(editor.ArrowSerGroupBox)})
        seriesEdits += page->findChildren<gui::LabeledEdit*>().size();
    // The five pages hold 24 labeled edits, two more than the 22 names checked above.
    EXPECT_EQ(seriesEdits, 24u);
}

}  // namespace
