// The General page: how the chart zooms and scrolls, set from the editor
// opened on a histogram's graph window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include "EditorTestSupport.h"
#include "chart/ChartView.h"
#include "charteditor/pages/GeneralPage.h"
#include "gui/ColorButton.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"
#include "gui/UpDown.h"
#include "runtime/NumberText.h"

namespace {

using editortest::Entries;
using editortest::Choose;
using editortest::Press;
using editortest::TypeOver;
using Kind = gui::ScriptedDialogs::Kind;

// The radio button of item index in "Allow Scroll".
QRadioButton* ScrollItem(const charteditor::GeneralPage& page, int index)
{
    // Relies on findChildren listing the group's radio buttons in item order: index 1 is expected
    // to read "Horizontal". at() requires the index to exist.
    return page.rgAllowScroll->Box->findChildren<QRadioButton*>().at(index);
}

// The graph window's chart widget, which shows the chart being edited.
chart::ChartView& ViewOf(TfrmUrediGraf& editor)
{
    // Compares chart objects by address, so only the view drawing the very chart the editor edits
    // matches. When no top-level window holds such a view, the test stops with an exception.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (auto* view : window->findChildren<chart::ChartView*>())
            if (&view->Chart() == &editor.Chart())
                return *view;
    throw std::runtime_error("no chart view shows the edited chart");
}

// The midpoint move gives the view an intermediate mouse move, as a real drag would. The repaint
// after the release draws the chart at once, before the tests read the axes.
void Drag(chart::ChartView& view, Qt::MouseButton button, QPoint from, QPoint to)
{
    QTest::mousePress(&view, button, Qt::NoModifier, from);
    QTest::mouseMove(&view, (from + to) / 2);
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, button, Qt::NoModifier, to);
    view.repaint();
}

// A point of the plot at fractions of its width and height.
QPoint PlotPoint(const chart::TChart& chart, double fx, double fy)
{
    // The casts truncate toward the rectangle's top-left: with left 50 and width 300, fx 0.25
    // gives 50 + 75 = 125.
    const QRect& r = chart.ChartRect;
    return {r.left() + static_cast<int>(fx * r.width()), r.top() + static_cast<int>(fy * r.height())};
}

// Tests that capture this use the fixture's dialogs to queue colours and to read error texts.
class GeneralPage : public editortest::EditorTest {
protected:
    // The histogram's editor with the General page loaded.
    static void OnGeneralPage(const std::function<void(TfrmUrediGraf&, charteditor::GeneralPage&, chart::TChart&)>& body)
    {
        editortest::EditHistogram([&](TfrmUrediGraf& editor) {
            Press(editor, "General");
            body(editor, editor.General(), editor.Chart());
        });
    }
};

TEST_F(GeneralPage, ShowsTheChartsSettingsAndFillsItsListsOnce)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        chart::TChart& chart = editor.Chart();
        charteditor::GeneralPage& page = editor.General();
        // Before the page is first shown, the button list is empty.
        EXPECT_EQ(page.ChartScrollMouseButton->count(), 0);
        chart.Zoom.Allow = false;
        chart.Zoom.Pen.Width = 3;
        chart.Zoom.Pen.Color = Qt::red;
        chart.Zoom.Direction = chart::tzdVertical;
        chart.AllowPanning = chart::pmHorizontal;
        chart.ScrollMouseButton = chart::mbMiddle;
        // Counts chart changes from here on. Loading the page three times must write nothing back,
        // and the lists must hold each entry only once.
        const editortest::ChangeCounter changes(chart);
        for (int press = 0; press < 3; ++press)
            Press(editor, "General");
        EXPECT_EQ(changes.Count(), 0);

        EXPECT_EQ(Entries(page.ChartScrollMouseButton), (QStringList{"Left", "Right", "Middle"}));
        EXPECT_EQ(Entries(page.ChartZoomDirection), (QStringList{"Horizontal", "Vertical", "Both"}));
        EXPECT_EQ(page.ChartScrollMouseButton->currentText(), "Middle");
        // Each list shows the chart's value as text with no current entry, index -1.
        EXPECT_EQ(page.ChartScrollMouseButton->currentIndex(), -1);
        EXPECT_EQ(page.ChartZoomDirection->currentText(), "Vertical");
        EXPECT_EQ(page.ChartZoomDirection->currentIndex(), -1);
        EXPECT_FALSE(page.ChartZoomAllow->isChecked());
        EXPECT_TRUE(page.ChartZoomPenVisible->isChecked());
        EXPECT_EQ(page.ChartZoomPenColor->Color(), QColor(Qt::red));
        EXPECT_EQ(page.ChartZoomPenWidth->Edit->text(), "3");
        EXPECT_EQ(page.rgAllowScroll->ItemIndex(), 1);
        EXPECT_TRUE(ScrollItem(page, 1)->isChecked());
        EXPECT_EQ(ScrollItem(page, 1)->text(), "Horizontal");
        EXPECT_EQ(page.ChartZoomPenWidth->UpDown->objectName(), "UpDown25");
        EXPECT_EQ(page.ChartZoomPenWidth->UpDown->Min(), 1);
    });
}

TEST_F(GeneralPage, AllowRightAfterLoadingLeavesTheScrollButtonAndZoomDirection)
{
    OnGeneralPage([](TfrmUrediGraf&, charteditor::GeneralPage& page, chart::TChart& chart) {
        // Changed behind the page's back: the lists still show the old values.
        chart.ScrollMouseButton = chart::mbLeft;
        chart.Zoom.Direction = chart::tzdHorizontal;
        chart.AllowPanning = chart::pmNone;
        chart.Zoom.Pen.Visible = false;

        // The click writes the page back over the changes made behind its back: Allow comes from
        // the box, and pen visible and panning Both come from what the page loaded. The two lists,
        // loaded with no current entry, leave the scroll button and zoom direction as the chart
        // has them.
        page.ChartZoomAllow->click();

        EXPECT_FALSE(chart.Zoom.Allow());
        EXPECT_TRUE(chart.Zoom.Pen.Visible());
        EXPECT_EQ(chart.AllowPanning(), chart::pmBoth);
        EXPECT_EQ(chart.ScrollMouseButton(), chart::mbLeft);
        EXPECT_EQ(chart.Zoom.Direction(), chart::tzdHorizontal);
    });
}

TEST_F(GeneralPage, MiddleInTheButtonListSetsItAndRewritesTheOtherSix)
{
    OnGeneralPage([this](TfrmUrediGraf&, charteditor::GeneralPage& page, chart::TChart& chart) {
        dialogs->QueueColor(Qt::blue);
        page.ChartZoomPenColor->click();
        TypeOver(page.ChartZoomPenWidth->Edit, "4");
        // Item 2 writes vertical panning at once.
        ScrollItem(page, 2)->click();
        EXPECT_EQ(chart.AllowPanning(), chart::pmVertical);
        // Allow and the pen width are changed behind the page. Choosing Middle is expected to set
        // them back to the page's true and 4, along with the colour and panning chosen before.
        chart.Zoom.Allow = false;
        chart.Zoom.Pen.Width = 1;

        Choose(page.ChartScrollMouseButton, "Middle");

        EXPECT_EQ(chart.ScrollMouseButton(), chart::mbMiddle);
        EXPECT_TRUE(chart.Zoom.Allow());
        EXPECT_EQ(chart.Zoom.Pen.Color(), QColor(Qt::blue));
        EXPECT_EQ(chart.Zoom.Pen.Width(), 4);
        EXPECT_EQ(chart.AllowPanning(), chart::pmVertical);
        EXPECT_EQ(chart.Zoom.Direction(), chart::tzdBoth);

        // Choosing a direction writes it, while the button chosen before stays Middle.
        Choose(page.ChartZoomDirection, "Vertical");
        EXPECT_EQ(chart.Zoom.Direction(), chart::tzdVertical);
        EXPECT_EQ(chart.ScrollMouseButton(), chart::mbMiddle);
    });
}

TEST_F(GeneralPage, APenWidthThatIsNoIntegerStopsAfterThePensColour)
{
    OnGeneralPage([this](TfrmUrediGraf&, charteditor::GeneralPage& page, chart::TChart& chart) {
        TypeOver(page.ChartZoomPenWidth->Edit, "2");
        EXPECT_EQ(chart.Zoom.Pen.Width(), 2);
        chart.Zoom.Allow = false;
        chart.Zoom.Pen.Visible = false;
        chart.AllowPanning = chart::pmNone;
        // The separator comes from rt::DecimalSeparator, so the text becomes the width followed by
        // it, for example "2." when the separator is a dot.
        const QString separator(QChar::fromLatin1(rt::DecimalSeparator()));

        // Allow and pen visible, written before the width, come back true. Panning, written after
        // it, stays pmNone, so the write stops at the width.
        QTest::keyClicks(page.ChartZoomPenWidth->Edit, separator);

        EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"''2" + separator + "'' is not a valid integer value"});
        EXPECT_TRUE(chart.Zoom.Allow());
        EXPECT_TRUE(chart.Zoom.Pen.Visible());
        EXPECT_EQ(chart.AllowPanning(), chart::pmNone);

        // A negative width goes through; the pen keeps the width it had.
        TypeOver(page.ChartZoomPenWidth->Edit, "-3");
        EXPECT_EQ(chart.Zoom.Pen.Width(), 2);
        // Panning back at Both shows that the write got past the width this time.
        EXPECT_EQ(chart.AllowPanning(), chart::pmBoth);
    });
}

TEST_F(GeneralPage, ZoomingHorizontallyOnlyKeepsTheVerticalRange)
{
    OnGeneralPage([](TfrmUrediGraf& editor, charteditor::GeneralPage& page, chart::TChart& chart) {
        Choose(page.ChartZoomDirection, "Horizontal");
        chart::ChartView& view = ViewOf(editor);
        // The repaint lays out the chart, so ChartRect and the axis ranges hold drawn values
        // before they are read.
        view.repaint();
        const double bottomMin = chart.BottomAxis.Minimum();
        const double bottomMax = chart.BottomAxis.Maximum();
        const double leftMin = chart.LeftAxis.Minimum();
        const double leftMax = chart.LeftAxis.Maximum();

        // The left button drags a rectangle from a quarter to three quarters of the plot. The
        // bottom range must narrow on both sides, while the left range stays exactly the same.
        Drag(view, Qt::LeftButton, PlotPoint(chart, 0.25, 0.25), PlotPoint(chart, 0.75, 0.75));

        EXPECT_TRUE(chart.Zoomed());
        EXPECT_GT(chart.BottomAxis.Minimum(), bottomMin);
        EXPECT_LT(chart.BottomAxis.Maximum(), bottomMax);
        EXPECT_DOUBLE_EQ(chart.LeftAxis.Minimum(), leftMin);
        EXPECT_DOUBLE_EQ(chart.LeftAxis.Maximum(), leftMax);
    });
}

TEST_F(GeneralPage, WithTheMiddleButtonChosenTheMiddleButtonScrollsAndTheRightDoesNot)
{
    OnGeneralPage([](TfrmUrediGraf& editor, charteditor::GeneralPage& page, chart::TChart& chart) {
        Choose(page.ChartScrollMouseButton, "Middle");
        ScrollItem(page, 1)->click();  // "Horizontal"
        chart::ChartView& view = ViewOf(editor);
        view.repaint();
        const double bottomMin = chart.BottomAxis.Minimum();
        const double leftMin = chart.LeftAxis.Minimum();
        const QPoint from = PlotPoint(chart, 0.5, 0.5);
        const QPoint to = PlotPoint(chart, 0.3, 0.3);

        // With Middle chosen, the right button scrolls nothing. Dragging from the centre toward
        // the top-left with the middle button then raises the bottom minimum, and the left axis
        // stays put because only horizontal scrolling is allowed.
        Drag(view, Qt::RightButton, from, to);
        EXPECT_DOUBLE_EQ(chart.BottomAxis.Minimum(), bottomMin);

        Drag(view, Qt::MiddleButton, from, to);
        EXPECT_GT(chart.BottomAxis.Minimum(), bottomMin);
        EXPECT_DOUBLE_EQ(chart.LeftAxis.Minimum(), leftMin);
    });
}

}  // namespace
