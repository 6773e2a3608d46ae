/*
 * Tests the graph window TfrmGrafEn by itself: its size, status bar and chart defaults, the popup
 * menu and mouse handling, the equal-scale action, and the print, edit, save, copy and close
 * actions. LayOut writes the axes' ranges and pixel positions directly, so the pointer read-out
 * and the equal-scale resize give predictable numbers without a real drawing. MoveMouse and
 * RightClick deliver synthetic events straight to a widget. Print and edit create their windows
 * through replaceable static factories, which one test swaps out around a trigger and then puts
 * back. ScriptedDialogsScope records file, colour and error dialogs in place of real ones.
 */
#include "graph/TfrmGrafEn.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QImage>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

#include "ModalScope.h"
#include "chart/BarSeries.h"
#include "chart/ChartView.h"
#include "chart/Projection3D.h"
#include "charteditor/TfrmUrediGraf.h"
#include "graph/TfrmPrintGraf.h"
#include "gui/ScriptedDialogs.h"
#include "gui/WindowFont.h"
#include "runtime/NumberText.h"

namespace {

// Lays out both axes as a drawing of a 500 x 360 chart would: the bottom
// axis over 400 pixels from x = 40, the left axis over 300 pixels from y = 30.
void LayOut(chart::TChart& c, double bottomMin, double bottomMax, double leftMin, double leftMax)
{
    // The equal-scale test's expected sizes start from this 500 x 360 chart.
    c.Width = 500;
    c.Height = 360;
    c.BottomAxis.SetMinMax(bottomMin, bottomMax);
    c.LeftAxis.SetMinMax(leftMin, leftMax);
    // The drawn range is set along with the range, and the pixel positions below are filled in by
    // hand, as a drawing would leave them.
    c.BottomAxis.SetDrawRange(bottomMin, bottomMax);
    c.LeftAxis.SetDrawRange(leftMin, leftMax);
    c.BottomAxis.IStartPos = 40;
    c.BottomAxis.IEndPos = 440;
    c.BottomAxis.IAxisSize = 400;
    c.LeftAxis.IStartPos = 30;
    c.LeftAxis.IEndPos = 330;
    c.LeftAxis.IAxisSize = 300;
}

// Sends a move with no button held, like hovering. sendEvent delivers it synchronously, bypassing
// the event queue.
void MoveMouse(QWidget* widget, const QPoint& pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void RightClick(QWidget* widget, const QPoint& pos)
{
    const QPointF global = widget->mapToGlobal(QPointF(pos));
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    // Both events are delivered synchronously, so any reaction to the click has already happened
    // when the call returns.
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

class TfrmGrafEnTest : public ::testing::Test {
protected:
    gui::ScriptedDialogsScope dialogs;
    // Built fresh for each test after `dialogs`, so the scripted dialogs are already in place
    // during construction.
    TfrmGrafEn window;
};

TEST_F(TfrmGrafEnTest, WindowAndStatusBar)
{
    EXPECT_EQ(window.windowTitle(), "Graph");
    EXPECT_EQ(window.size(), QSize(442, 350));
    EXPECT_EQ(window.pos(), QPoint(306, 159));
    EXPECT_EQ(window.StatusBar1->height(), 19);
    EXPECT_EQ(window.StatusPanel0->text(), "");
    EXPECT_EQ(window.StatusPanel1->text(), "For dialog click right mouse button...");
    EXPECT_EQ(window.StatusPanel0->width(), 200);
    EXPECT_EQ(window.StatusPanel1->width(), 200);
    EXPECT_EQ(window.findChild<chart::ChartView*>("Chart1"), window.Chart1);
}

TEST_F(TfrmGrafEnTest, ChartSettings)
{
    const chart::TChart& c = window.Chart();
    EXPECT_EQ(c.Color(), QColor(Qt::white));
    EXPECT_EQ(c.BevelInner(), chart::bvNone);
    EXPECT_EQ(c.BevelOuter(), chart::bvNone);
    EXPECT_FALSE(c.View3D());
    EXPECT_FALSE(c.Legend.Visible());
    EXPECT_FALSE(c.Title.Visible());
    EXPECT_EQ(c.Title.Text(), QStringList{"TChart"});
    EXPECT_EQ(c.MarginUnits(), chart::muPercent);
    EXPECT_EQ(c.MarginTop(), 10);
    EXPECT_EQ(c.MarginRight(), 15);
    EXPECT_EQ(c.MarginBottom(), 3);
    EXPECT_EQ(c.BackWall.Color(), QColor(Qt::white));
    EXPECT_EQ(c.BackWall.Brush.Style(), chart::bsClear);
    // Both axes use ###0.###: up to three decimals and no thousands separator.
    for (const chart::TChartAxis* axis : {&c.BottomAxis, &c.LeftAxis}) {
        EXPECT_EQ(axis->AxisValuesFormat(), "###0.###");
        EXPECT_FALSE(axis->Grid.Visible());
    }
    EXPECT_EQ(c.Zoom.Pen.Color(), QColor(Qt::black));
}

TEST_F(TfrmGrafEnTest, PopupMenuEntriesInOrderWithPictures)
{
    QStringList entries;
    // Separators are written as "-" so the list shows where the groups break. Every other entry is
    // its object name followed by its text.
    for (const QAction* action : window.PopupMenu1->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->objectName() + " " + action->text());
    EXPECT_EQ(entries, (QStringList{"JednakaMjeraOsi Equal scale axes ", "-", "Uredi1 Edit graph", "-",
                                    "CopyGraph1 Copy", "SaveGraph1 Save", "PrintGraph1 Print",
                                    "CloseGraph1 Close"}));
    for (const QAction* action : {window.CopyGraph1, window.SaveGraph1, window.PrintGraph1})
        EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
    // The menu is a window of its own: it writes in the windows' font too.
    EXPECT_EQ(window.PopupMenu1->font(), window.font());
    EXPECT_EQ(window.PopupMenu1->font(), gui::WindowFont());
}

TEST_F(TfrmGrafEnTest, RightClickOnTheChartOpensThePopupMenu)
{
    window.show();
    RightClick(window.Chart1, QPoint(100, 100));
    EXPECT_TRUE(window.PopupMenu1->isVisible());
    window.PopupMenu1->hide();
}

TEST_F(TfrmGrafEnTest, ARightDragScrollsTheChartWithoutOpeningTheMenu)
{
    window.show();
    // The window is exposed and the chart repainted so that ChartRect holds the laid-out plot
    // before its centre is used.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Chart1->repaint();
    chart::TChart& c = window.Chart();
    const double xMin = c.BottomAxis.Minimum();
    const QPoint from = c.ChartRect.center();
    QTest::mousePress(window.Chart1, Qt::RightButton, Qt::NoModifier, from);
    // Two 20-pixel moves to the left drag the chart, raising the bottom minimum. Releasing after a
    // drag does not open the menu.
    QTest::mouseMove(window.Chart1, from + QPoint(-20, 0));
    QTest::mouseMove(window.Chart1, from + QPoint(-40, 0));
    QTest::mouseRelease(window.Chart1, Qt::RightButton, Qt::NoModifier, from + QPoint(-40, 0));
    EXPECT_GT(c.BottomAxis.Minimum(), xMin);
    EXPECT_FALSE(window.PopupMenu1->isVisible());

    // With the middle button scrolling, a right drag is a click for the menu.
    c.ScrollMouseButton = chart::mbMiddle;
    // The same right drag, now with scrolling bound to the middle button.
    QTest::mousePress(window.Chart1, Qt::RightButton, Qt::NoModifier, from);
    QTest::mouseMove(window.Chart1, from + QPoint(-40, 0));
    QTest::mouseRelease(window.Chart1, Qt::RightButton, Qt::NoModifier, from + QPoint(-40, 0));
    EXPECT_TRUE(window.PopupMenu1->isVisible());
    window.PopupMenu1->hide();
}

TEST_F(TfrmGrafEnTest, MouseMoveReadsOutTheAxisValuesUnderThePointer)
{
    LayOut(window.Chart(), 0, 10, 0, 10);
    // 2.5 is 100 pixels right of the bottom axis start, 7 lies 210 pixels
    // above the bottom end of the left axis.
    MoveMouse(window.Chart1, QPoint(140, 120));
    EXPECT_EQ(window.StatusPanel0->text(), " X: 2.5   Y: 7");
    // Outside the plot the conversion goes on beyond the axes.
    MoveMouse(window.Chart1, QPoint(0, 340));
    // At (0, 340): x = (0 - 40) / 400 * 10 = -1 and y = (330 - 340) / 300 * 10 = -0.333..., shown
    // with three decimals.
    EXPECT_EQ(window.StatusPanel0->text(), " X: -1   Y: -0.333");

    // The values take the locale's decimal separator.
    const char saved = rt::DecimalSeparator();
    // The separator is restored right after the move and before the check, so a failing
    // expectation cannot leave the comma in place for later tests.
    rt::SetDecimalSeparator(',');
    MoveMouse(window.Chart1, QPoint(140, 120));
    rt::SetDecimalSeparator(saved);
    EXPECT_EQ(window.StatusPanel0->text(), " X: 2,5   Y: 7");
}

TEST_F(TfrmGrafEnTest, EqualScaleAxesResizesTheWindow)
{
    struct Case {
        double leftMax;
        QSize client;
    };
    // The left axis shrinks to 400 * 5 / 10 = 200 pixels, or the bottom axis
    // to Trunc(300 * 10 / 20) = 150 pixels.
    for (const Case& c : {Case{5, QSize(500, 379 - 100)}, Case{20, QSize(500 - 250, 379)}}) {
        // Height 379 is the chart's 360 plus the 19-pixel status bar. With leftMax 5, the bottom
        // axis has 40 pixels per unit, so the left axis shrinks from 300 to 200 pixels and the
        // height drops by 100. With leftMax 20, the left axis has 15 pixels per unit, so the
        // bottom axis shrinks from 400 to 150 and the width drops by 250.
        LayOut(window.Chart(), 0, 10, 0, c.leftMax);
        window.JednakaMjeraOsi->trigger();
        EXPECT_EQ(window.size(), c.client);
    }
    EXPECT_TRUE(dialogs->Calls().empty());
}

TEST_F(TfrmGrafEnTest, EqualScaleOfTwoEmptyRangesReportsTheErrorAndKeepsTheSize)
{
    // Both ranges are empty, so their length ratio is 0 / 0. The error appears as a box and the
    // window keeps its 442 x 350.
    LayOut(window.Chart(), 3, 3, 1, 1);
    window.JednakaMjeraOsi->trigger();
    EXPECT_EQ(dialogs->Last().text, "Invalid floating point operation");
    EXPECT_EQ(window.size(), QSize(442, 350));
}

TEST_F(TfrmGrafEnTest, PrintAndEditOpenTheirWindowsModallyOnTheLiveChartAndFreeThem)
{
    struct Case {
        QAction* action;
        TfrmGrafEn::ChartWindowFactory* factory;
    };
    // Each case replaces the action's factory with one that records the chart it receives and
    // returns a plain dialog. std::exchange keeps the old factory, which is restored right after
    // the trigger so later tests get the real windows.
    for (const Case& c : {Case{window.PrintGraph1, &TfrmGrafEn::PrintWindowFactory()},
                          Case{window.Uredi1, &TfrmGrafEn::EditWindowFactory()}}) {
        // An empty callback, since only the number of modal displays matters here.
        const ModalScope modal([](QDialog&) {});
        chart::TChart* given = nullptr;
        QPointer<QDialog> opened;
        const TfrmGrafEn::ChartWindowFactory previous =
            std::exchange(*c.factory, [&](chart::TChart& chart) {
                given = &chart;
                auto dialog = std::make_unique<QDialog>();
                opened = dialog.get();
                return dialog;
            });
        c.action->trigger();
        *c.factory = previous;
        EXPECT_EQ(modal.Shown(), 1);
        EXPECT_EQ(given, &window.Chart());
        // A null QPointer means the window deleted the dialog after its modal run.
        EXPECT_TRUE(opened.isNull());
    }
    EXPECT_TRUE(dialogs->Calls().empty());
}

TEST_F(TfrmGrafEnTest, PrintOpensThePrintLayoutWindow)
{
    const chart::TChart* previewed = nullptr;
    bool wasCurrent = false;
    const ModalScope modal([&](QDialog& d) {
        auto& print = dynamic_cast<TfrmPrintGraf&>(d);
        previewed = print.Chart;
        // frmPrintGraf must name the print window during the run and be reset to null afterwards.
        wasCurrent = frmPrintGraf == &print;
    });
    window.PrintGraph1->trigger();
    EXPECT_EQ(modal.Shown(), 1);
    EXPECT_EQ(previewed, &window.Chart());
    EXPECT_TRUE(wasCurrent);
    EXPECT_EQ(frmPrintGraf, nullptr);
}

TEST_F(TfrmGrafEnTest, EditGraphOpensTheChartEditorOnTheLiveChart)
{
    const chart::TChart* edited = nullptr;
    QString caption;
    const ModalScope modal([&](QDialog& d) {
        auto& editor = dynamic_cast<TfrmUrediGraf&>(d);
        edited = &editor.Chart();
        caption = editor.windowTitle();
        // Checked inside the callback, while the editor is still shown.
        EXPECT_EQ(frmUrediGraf, &editor);
    });
    window.Uredi1->trigger();
    EXPECT_EQ(modal.Shown(), 1);
    EXPECT_EQ(edited, &window.Chart());
    EXPECT_EQ(caption, "Editing Graph");
    EXPECT_EQ(frmUrediGraf, nullptr);
}

TEST_F(TfrmGrafEnTest, EditGraphDoesNothingWithoutTheChartEditor)
{
    // With no editor factory, the edit action shows nothing and reports no error.
    const TfrmGrafEn::ChartWindowFactory previous = std::exchange(TfrmGrafEn::EditWindowFactory(), nullptr);
    const ModalScope modal([](QDialog&) {});
    window.Uredi1->trigger();
    TfrmGrafEn::EditWindowFactory() = previous;
    EXPECT_EQ(modal.Shown(), 0);
    EXPECT_TRUE(dialogs->Calls().empty());
}

class TfrmGrafEnPictureTest : public TfrmGrafEnTest {
protected:
    void SetUp() override
    {
        // Two bars, so the saved and copied pictures have content.
        series = new chart::TBarSeries;
        series->AddXY(1, 3);
        series->AddXY(2, 5);
        window.Chart().AddSeries(series);
        window.show();
        window.Chart1->grab();  // lays the chart out
    }
    static bool IsEnhancedMetafile(const QByteArray& bytes)
    {
        // Checks for an EMF header: record type 1 in the first byte and the " EMF" signature at
        // byte 40. The size test keeps both reads inside the data.
        return bytes.size() > 44 && bytes.at(0) == 1 && bytes.mid(40, 4) == " EMF";
    }
    chart::TBarSeries* series = nullptr;
    QTemporaryDir dir;
};

// An enhanced metafile with its extension unless the name asks for another
// kind, which the dialog lists.
TEST_F(TfrmGrafEnPictureTest, SaveWritesAnEnhancedMetafileOrTheKindTheNameAsksFor)
{
    // A name without an extension gets the dialog's default suffix, producing graph.emf.
    dialogs->QueueFileName(dir.filePath("graph"));
    window.SaveGraph1->trigger();
    EXPECT_EQ(dialogs->Last().kind, gui::ScriptedDialogs::Kind::SavePictureFileName);
    EXPECT_EQ(dialogs->Last().filter, "Enhanced Metafiles (*.emf);;Bitmaps (*.bmp);;PNG pictures (*.png);;"
                                      "JPEG pictures (*.jpg *.jpeg);;Metafiles (*.wmf);;All files (*)");
    EXPECT_EQ(dialogs->Last().defaultSuffix, "emf");
    QFile file(dir.filePath("graph.emf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(IsEnhancedMetafile(file.readAll()));

    // A .png name is written as PNG. The directory then holds exactly the two files, so no .emf
    // was added for it.
    dialogs->QueueFileName(dir.filePath("graph.png"));
    window.SaveGraph1->trigger();
    EXPECT_EQ(QImageReader(dir.filePath("graph.png")).format(), "png");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"graph.emf", "graph.png"}));
}

TEST_F(TfrmGrafEnPictureTest, SaveThatCannotWriteReportsTheErrorAndTheWindowStaysOpen)
{
    // No file can be created in a directory that does not exist.
    const QString fileName = dir.filePath("missing/graph.emf");
    dialogs->QueueFileName(fileName);
    window.SaveGraph1->trigger();
    EXPECT_EQ(dialogs->Last().kind, gui::ScriptedDialogs::Kind::Error);
    EXPECT_TRUE(dialogs->Last().text.startsWith("Cannot create file \"" + fileName + "\"."))
        << dialogs->Last().text.toStdString();
    EXPECT_TRUE(window.isVisible());
}

TEST_F(TfrmGrafEnPictureTest, SaveCancelledWritesNothing)
{
    // With no name queued, the scripted dialog is cancelled: that dialog is the only call and the
    // directory stays empty.
    window.SaveGraph1->trigger();
    EXPECT_EQ(dialogs->Calls().size(), 1u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(TfrmGrafEnPictureTest, CopyPutsAnEnhancedMetafileOnTheClipboard)
{
    // Cleared first, so any EMF found afterwards came from the copy.
    QApplication::clipboard()->clear();
    window.CopyGraph1->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(IsEnhancedMetafile(data->data("image/emf")));
    EXPECT_TRUE(dialogs->Calls().empty());
}

TEST_F(TfrmGrafEnTest, CloseEndsTheModalDisplay)
{
    window.show();
    window.CloseGraph1->trigger();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace

// The chart laid out as the window's chart view draws it.
void DrawAsShown(TfrmGrafEn& window)
{
    // 442 x 331 is the window's 442 x 350 minus the 19-pixel status bar.
    QImage screen(442, 331, QImage::Format_RGB32);
    QPainter painter(&screen);
    window.Chart().Draw(painter, screen.rect());
}

// Turned in 3D, the read-out gives the values of the front plane under the
// mouse as drawn; edge-on, the plane has none to give.
TEST_F(TfrmGrafEnTest, InATurnedViewTheReadOutGivesTheFrontPlaneUnderTheMouse)
{
    chart::TChart& c = window.Chart();
    auto* bars = new chart::TBarSeries;
    for (int i = 0; i < 8; ++i)
        bars->AddXY(i + 0.5, 10 * (i % 3 + 1));
    c.AddSeries(bars);
    c.View3D = true;
    c.View3DOptions.Orthogonal = false;
    c.View3DOptions.Rotation = 200;
    c.View3DOptions.Elevation = 200;
    // Drawing fills Layout3D with the turned front face the projection is built from.
    DrawAsShown(window);
    const chart::Projection3D projection(c.Layout3D);
    const QRectF& f = c.Layout3D.Front;
    // Values at whole pixels of the front face, drawn where the mouse goes.
    for (const QPointF& flat : {QPointF(f.left() + 30, f.top() + 40), QPointF(f.right() - 20, f.bottom() - 15)}) {
        // A point on the flat front face is projected to where it is drawn and rounded to a whole
        // pixel. FrontPlanePoint maps that pixel back, and the read-out must show the axis values
        // at that point.
        const QPoint drawn = projection.Calc(flat.x(), flat.y(), 0).toPoint();
        QPointF back;
        ASSERT_TRUE(c.FrontPlanePoint(QPointF(drawn), &back));
        MoveMouse(window.Chart1, drawn);
        EXPECT_EQ(window.StatusPanel0->text().toStdString(),
                  (" X: " + c.BottomAxis.LabelValue(c.BottomAxis.CalcPosPointF(back.x())) + "   Y: " +
                   c.LeftAxis.LabelValue(c.LeftAxis.CalcPosPointF(back.y()))).toStdString());
        // Within a pixel of the point drawn there.
        EXPECT_NEAR(back.x(), flat.x(), 1.5);
        EXPECT_NEAR(back.y(), flat.y(), 1.5);
    }
    // Rotation 270 and elevation 360 with no perspective leave the front plane edge-on, so both
    // values read "-".
    c.View3DOptions.Rotation = 270;
    c.View3DOptions.Elevation = 360;
    c.View3DOptions.Perspective = 0;
    DrawAsShown(window);
    MoveMouse(window.Chart1, QPoint(200, 150));
    EXPECT_EQ(window.StatusPanel0->text(), " X: -   Y: -");
}
