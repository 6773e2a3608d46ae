// The editor window, its tree and the page navigation.
#include "charteditor/TfrmUrediGraf.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>

#include "DesktopFocus.h"
#include "DesktopScreen.h"
#include "EditorTestSupport.h"
#include "chart/BarSeries.h"
#include "chart/BubbleSeries.h"
#include "chart/LineSeries.h"
#include "charteditor/pages/BarSeriesPage.h"
#include "charteditor/pages/ExportPage.h"
#include "charteditor/pages/SeriesPages.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"

namespace {

using charteditor::EditorState;
using charteditor::PageId;
using editortest::FindNode;
using editortest::Press;

// The chart pages whose flags a press clears.
const PageId kChartPages[] = {PageId::General, PageId::LeftAxis, PageId::RightAxis, PageId::TopAxis,
                              PageId::BottomAxis, PageId::Title, PageId::SubTitle, PageId::SubFoot,
                              PageId::Footer, PageId::Legend, PageId::Panel, PageId::View3D};

// Collects the chart pages whose PageLoaded flag is set, in the order of kChartPages, so a test
// can compare against an exact vector. The result is empty when none is set. Export and Print are
// not in kChartPages, so their flags never show up here.
std::vector<PageId> LoadedChartPages()
{
    std::vector<PageId> loaded;
    for (PageId page : kChartPages)
        if (EditorState().PageLoaded[page])
            loaded.push_back(page);
    return loaded;
}

// Returns the object names of the page containers that are visible right now, in the order
// PageContainers gives. isVisible is false while the editor itself is hidden, so an editor that is
// not shown yields an empty list.
QStringList Visible(const TfrmUrediGraf& editor)
{
    QStringList shown;
    for (QWidget* page : editor.PageContainers())
        if (page->isVisible())
            shown << page->objectName();
    return shown;
}

// Whether the node shows a picture (a blank one is none).
bool ShowsPicture(const QTreeWidgetItem* node)
{
    // Renders the icon at 16x16 and looks for any pixel that is not fully transparent. A null icon
    // gives an image of zero size, so the loops never run and the result is false. A fully
    // transparent icon also counts as showing no picture.
    const QImage picture = node->icon(0).pixmap(16, 16).toImage();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                return true;
    return false;
}

// Walks the tree depth first with the parent before its children, giving one line per node. Each
// level adds two spaces of indent. For example, "Left Axis" under "Axis" under "Chart" becomes "
// Left Axis [icon]", so the expected list reads like the tree.
QStringList Captions(const QTreeWidgetItem* node, const QString& indent = QString())
{
    QStringList lines{indent + node->text(0) + (ShowsPicture(node) ? " [icon]" : "")};
    for (int i = 0; i < node->childCount(); ++i)
        lines << Captions(node->child(i), indent + "  ");
    return lines;
}

// An editor on a chart of the test's own, shown and activated.
class EditorOnChart : public ::testing::Test {
protected:
    // Editor state is shared beyond a single editor, as
    // ASecondEditorFindsTheSeriesExportAndPrintFlagsSet shows. Resetting it here keeps flags left
    // by an earlier test from leaking into this one.
    EditorOnChart() { charteditor::ResetEditorState(); }

    // Series must be added to chart before this is called. A series added later reaches the tree
    // only after FormActivate runs again, as CaptionsAreSpeltRight does. A reference dynamic_cast
    // throws std::bad_cast if the window is of another type.
    TfrmUrediGraf& Open()
    {
        window = CreateUrediGraf(chart);
        auto& editor = dynamic_cast<TfrmUrediGraf&>(*window);
        editortest::ShowAndActivate(editor);
        return editor;
    }

    // Members are destroyed in reverse order: window first, then chart, then dialogs. The editor
    // therefore goes away before the chart it refers to, and the scripted dialogs outlive both.
    gui::ScriptedDialogsScope dialogs;
    chart::TChart chart;
    std::unique_ptr<QDialog> window;
};

// The global frmUrediGraf points at the live editor and goes back to null when that editor is
// destroyed.
TEST(TfrmUrediGraf, StandsWithItsCaptionSizeAndCloseMenu)
{
    chart::TChart chart;
    auto window = CreateUrediGraf(chart);
    auto& editor = dynamic_cast<TfrmUrediGraf&>(*window);
    EXPECT_EQ(&editor.Chart(), &chart);
    EXPECT_EQ(frmUrediGraf, &editor);
    EXPECT_EQ(editor.windowTitle(), "Editing Graph");
    EXPECT_EQ(editor.pos(), QPoint(0, 0));
    EXPECT_FALSE(editor.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(editor.windowFlags() & Qt::WindowMaximizeButtonHint);

    editor.show();
    EXPECT_EQ(editor.width(), 659);
    // Subtracting the menu bar's height leaves the client area below it, which must be 416 high.
    EXPECT_EQ(editor.height() - editor.MainMenu1->height(), 416);
    ASSERT_EQ(editor.MainMenu1->actions().size(), 1);
    EXPECT_EQ(editor.Close1->text(), "Close");
    editor.Close1->trigger();
    EXPECT_FALSE(editor.isVisible());

    // Destroying the window must clear the global pointer.
    window.reset();
    EXPECT_EQ(frmUrediGraf, nullptr);
}

TEST_F(EditorOnChart, TreeHoldsItsFixedNodesWithTheirPictures)
{
    TfrmUrediGraf& editor = Open();
    QStringList lines;
    for (int i = 0; i < editor.TreeView1->topLevelItemCount(); ++i)
        lines << Captions(editor.TreeView1->topLevelItem(i));
    EXPECT_EQ(lines, (QStringList{"Series [icon]", "Chart [icon]", "  General", "  Axis [icon]",
                                  "    Left Axis [icon]", "    Right Axis [icon]", "    Top Axis [icon]",
                                  "    Bottom Axis [icon]", "  Titles [icon]", "    Title", "    SubTitle",
                                  "    SubFoot", "    Footer", "  Legend [icon]", "  Panel [icon]", "  3D [icon]",
                                  "Export [icon]", "Print [icon]"}));
    EXPECT_EQ(editor.TreeView1->indentation(), 19);
    EXPECT_EQ(editor.TreeView1->width(), 153);
    EXPECT_EQ(editor.TreeView1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(editor.Splitter1->handleWidth(), 4);
    // Row 1 at the top level is "Chart", which starts expanded. Row 0 is "Series".
    EXPECT_TRUE(editor.TreeView1->isExpanded(editor.TreeView1->model()->index(1, 0)));
}

// Where the tree draws the node's caption.
QRect CaptionRect(QTreeWidget& tree, QTreeWidgetItem* node)
{
    // Builds the option a view delegate would use and asks the style where the text goes.
    // HasDecoration is set only for a non-null icon, so a node with a blank but non-null icon
    // still reserves the picture's room.
    QStyleOptionViewItem option;
    option.initFrom(tree.viewport());
    option.rect = tree.visualItemRect(node);
    option.decorationSize = tree.iconSize();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = node->text(0);
    option.icon = node->icon(0);
    if (!option.icon.isNull())
        option.features |= QStyleOptionViewItem::HasDecoration;
    option.font = tree.font();
    option.fontMetrics = tree.fontMetrics();
    option.widget = &tree;
    return tree.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &tree);
}

TEST_F(EditorOnChart, RowsHaveOneHeightAndCaptionsOfALevelStartAtOneX)
{
    chart.AddSeries(new chart::TBarSeries);
    TfrmUrediGraf& editor = Open();
    QTreeWidgetItem* pictured = FindNode(editor, "Left Axis");
    // A pictured row sets the reference height. Bare rows must match it rather than shrink to the
    // text's height.
    const int rowHeight = editor.TreeView1->visualItemRect(pictured).height();
    for (const char* caption : {"Series1", "General", "Title", "SubTitle", "SubFoot", "Footer", "Legend"}) {
        QTreeWidgetItem* node = FindNode(editor, caption);
        EXPECT_EQ(editor.TreeView1->visualItemRect(node).height(), rowHeight) << caption;
    }
    struct Level {
        const char* pictured;
        std::vector<const char*> bare;
    };
    // Each level pairs a pictured node with bare nodes at the same depth. "Axis", "General" and
    // "Series1" all sit one level down, while "Left Axis" and the four titles sit two levels down.
    const Level levels[] = {{"Axis", {"General", "Series1"}}, {"Left Axis", {"Title", "SubTitle", "SubFoot", "Footer"}}};
    for (const Level& level : levels) {
        const int x = CaptionRect(*editor.TreeView1, FindNode(editor, level.pictured)).left();
        for (const char* caption : level.bare)
            EXPECT_EQ(CaptionRect(*editor.TreeView1, FindNode(editor, caption)).left(), x) << caption;
    }
}

TEST_F(EditorOnChart, ThirteenContainersStartHiddenRightOfTheTreeAndStretchWithTheWindow)
{
    TfrmUrediGraf& editor = Open();
    QStringList names;
    for (QWidget* page : editor.PageContainers()) {
        names << page->objectName();
        EXPECT_TRUE(page->isHidden()) << page->objectName().toStdString();
        // Every container starts at the same x, so each one shows in the same spot beside the
        // tree.
        EXPECT_EQ(page->mapTo(&editor, QPoint(0, 0)).x(), 159) << page->objectName().toStdString();
    }
    EXPECT_EQ(names, (QStringList{"LineSerGroupBox", "PointSerGroupBox", "BarSerGroupBox", "BubbleSerGroupBox",
                                  "ArrowSerGroupBox", "PageControlGeneral", "PageControlAxis", "PageControlTitles",
                                  "PageControlLegend", "PageControlPanel", "PageControl3D", "PageControlExport",
                                  "PageControlPrint"}));
    const int menu = editor.MainMenu1->height();
    EXPECT_EQ(editor.BarSerGroupBox->mapTo(&editor, QPoint(0, 0)).y() - menu, 35);
    EXPECT_EQ(editor.PageControlAxis->mapTo(&editor, QPoint(0, 0)).y() - menu, 0);
    EXPECT_EQ(editor.BarSerGroupBox->title(), "Bar Series");
    EXPECT_EQ(editor.BarSerGroupBox->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(editor.PageControlPrint->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(editor.oznSeriesName->isHidden());
    EXPECT_EQ(editor.Image1->geometry(), QRect(168 - 157, 8, 21, 21));

    const int pageWidth = editor.BarSerGroupBox->width();
    // The tree keeps its width of 153, so the whole extra 100 goes to the page.
    editor.resize(editor.width() + 100, editor.height() + 50);
    EXPECT_EQ(editor.TreeView1->width(), 153);
    EXPECT_EQ(editor.BarSerGroupBox->width(), pageWidth + 100);

    // Shrunk, the window keeps the tree's width and room for each page's
    // controls.
    editor.resize(200, 150);
    EXPECT_EQ(editor.TreeView1->width(), 153);
    for (QWidget* page : editor.PageContainers()) {
        EXPECT_GE(page->width(), page->minimumSizeHint().width()) << page->objectName().toStdString();
        EXPECT_GE(page->height(), page->minimumSizeHint().height()) << page->objectName().toStdString();
    }
}

// Traced through the cases, an empty Name gives "Series" plus the 1-based position, even when a
// Title is set ("Sand" becomes "Series2"). With a Name, a non-empty Title wins ("Silt"), and
// otherwise the Name is shown ("bars2").
TEST_F(EditorOnChart, SeriesNodesAreCaptionedByTitleNameOrPosition)
{
    struct Case {
        QString name, title, caption;
    };
    const std::vector<Case> cases{
        {"", "", "Series1"}, {"", "Sand", "Series2"}, {"bars", "Silt", "Silt"}, {"bars2", "", "bars2"}};
    for (const Case& c : cases) {
        auto* series = new chart::TBarSeries;
        series->Name = c.name;
        series->Title = c.title;
        chart.AddSeries(series);
    }
    TfrmUrediGraf& editor = Open();
    QTreeWidgetItem* seriesNode = editor.SeriesNode();
    ASSERT_EQ(seriesNode->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seriesNode->child(i)->text(0), cases[i].caption);
        EXPECT_FALSE(ShowsPicture(seriesNode->child(i)));
    }
}

TEST(TfrmUrediGrafHistogram, TheHistogramsBarSeriesIsSeries1AndShowsTheBarPage)
{
    charteditor::ResetEditorState();
    gui::ScriptedDialogsScope dialogs;
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        ASSERT_EQ(editor.SeriesNode()->childCount(), 1);
        EXPECT_EQ(editor.SeriesNode()->child(0)->text(0), "Series1");
        // Pressing the histogram's only series shows just the bar page, with the header and
        // picture above it.
        Press(editor, "Series1");
        EXPECT_EQ(Visible(editor), QStringList{"BarSerGroupBox"});
        EXPECT_TRUE(editor.oznSeriesName->isVisible());
        EXPECT_EQ(editor.oznSeriesName->text(), "Bar: ");
        EXPECT_EQ(editor.Image1->pixmap().toImage(), charteditor::SeriesImage(2).toImage());
        EXPECT_TRUE(EditorState().PageLoaded[PageId::Bar]);
        EXPECT_FALSE(EditorState().PageLoaded[PageId::Point]);
        EXPECT_EQ(editor.Series().Bar->BarSerWidth->Edit->text(), "70");
    });
}

TEST(TfrmUrediGrafHistogram, OpensBesideTheGraphWindowWhereTheScreenHasRoom)
{
    charteditor::ResetEditorState();
    gui::ScriptedDialogsScope dialogs;
    const testdesktop::ScreenSizeScope screenSize(QRect(0, 0, 1280, 1024));
    QRect graphFrame;
    QRect editorFrame;
    // The runner takes the place of each modal exec. The graph window is shown, moved to 200,150
    // and has its edit action triggered, which opens the editor as a second modal dialog. That
    // second dialog lands in the other branch, where only its frame is recorded. Both return
    // Rejected so each modal call ends at once.
    const gui::ModalRunner previous = gui::SetModalRunner([&](QDialog& dialog) {
        if (auto* graph = dynamic_cast<TfrmGrafEn*>(&dialog)) {
            graph->show();
            graph->move(200, 150);
            graphFrame = graph->frameGeometry();
            graph->Uredi1->trigger();
            return int(QDialog::Rejected);
        }
        dialog.show();
        editorFrame = dialog.frameGeometry();
        return int(QDialog::Rejected);
    });
    std::vector<double> values{0.1, 0.2, 0.2, 0.3};
    MyDraw::ShowHistogram(values, 2, "Diameter", "Count", "", true);
    // Restores the earlier runner so later tests are not routed through this lambda.
    gui::SetModalRunner(previous);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // If the two windows cannot sit side by side on this screen, the overlap check below means
    // nothing, so the test stops here.
    ASSERT_LE(graphFrame.width() + editorFrame.width(), screen.width()) << "no room beside on this screen";
    EXPECT_FALSE(editorFrame.intersects(graphFrame));
    EXPECT_TRUE(screen.contains(editorFrame));
}

TEST_F(EditorOnChart, NodesWithoutAPageShowNoneAndHideTheHeader)
{
    chart.AddSeries(new chart::TBarSeries);
    TfrmUrediGraf& editor = Open();
    for (const char* caption : {"Chart", "Axis", "Titles", "Series"}) {
        // Series1 is pressed first so a page and the header are showing. The next press then has
        // something to hide.
        Press(editor, "Series1");
        Press(editor, caption);
        EXPECT_EQ(Visible(editor), QStringList()) << caption;
        EXPECT_FALSE(editor.oznSeriesName->isVisible()) << caption;
        EXPECT_FALSE(editor.Image1->isVisible()) << caption;
    }
}

TEST_F(EditorOnChart, APressOnEmptySpaceHidesEveryPageAndClearsTheChartFlags)
{
    chart.AddSeries(new chart::TBarSeries);
    TfrmUrediGraf& editor = Open();
    Press(editor, "Series1");
    Press(editor, "Legend");
    ASSERT_EQ(Visible(editor), QStringList{"PageControlLegend"});
    QWidget* viewport = editor.TreeView1->viewport();
    // Five pixels in and three above the viewport's bottom lies below the last row, so no node is
    // hit.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, viewport->height() - 3));
    EXPECT_EQ(Visible(editor), QStringList());
    EXPECT_FALSE(editor.oznSeriesName->isVisible());
    // A press on empty space clears every chart page flag, not just the one that was shown.
    EXPECT_EQ(LoadedChartPages(), std::vector<PageId>());
}

TEST_F(EditorOnChart, EachPageNodeShowsItsPageAndSetsOnlyItsFlag)
{
    TfrmUrediGraf& editor = Open();
    struct Case {
        const char* caption;
        const char* container;
        PageId flag;
    };
    const Case cases[] = {{"General", "PageControlGeneral", PageId::General},
                          {"Left Axis", "PageControlAxis", PageId::LeftAxis},
                          {"Right Axis", "PageControlAxis", PageId::RightAxis},
                          {"Top Axis", "PageControlAxis", PageId::TopAxis},
                          {"Bottom Axis", "PageControlAxis", PageId::BottomAxis},
                          {"Title", "PageControlTitles", PageId::Title},
                          {"SubTitle", "PageControlTitles", PageId::SubTitle},
                          {"SubFoot", "PageControlTitles", PageId::SubFoot},
                          {"Footer", "PageControlTitles", PageId::Footer},
                          {"Legend", "PageControlLegend", PageId::Legend},
                          {"Panel", "PageControlPanel", PageId::Panel},
                          {"3D", "PageControl3D", PageId::View3D}};
    // Each press leaves exactly one chart flag set, so flags from the previous case are cleared
    // rather than added to.
    for (const Case& c : cases) {
        Press(editor, c.caption);
        EXPECT_EQ(Visible(editor), QStringList{c.container}) << c.caption;
        EXPECT_EQ(LoadedChartPages(), std::vector<PageId>{c.flag}) << c.caption;
    }
    // "Left Axis" then "Right Axis": only the right axis receives the page.
    Press(editor, "Left Axis");
    Press(editor, "Right Axis");
    EXPECT_EQ(LoadedChartPages(), std::vector<PageId>{PageId::RightAxis});

    // Export and Print stay loaded; a press elsewhere keeps them.
    Press(editor, "Export");
    Press(editor, "Print");
    EXPECT_EQ(Visible(editor), QStringList{"PageControlPrint"});
    Press(editor, "General");
    EXPECT_TRUE(EditorState().PageLoaded[PageId::Export]);
    EXPECT_TRUE(EditorState().PageLoaded[PageId::Print]);
}

TEST_F(EditorOnChart, APressOnANodesArrowChoosesThatNode)
{
    TfrmUrediGraf& editor = Open();
    Press(editor, "Legend");
    QTreeWidgetItem* axis = FindNode(editor, "Axis");
    axis->setExpanded(false);
    const QRect caption = editor.TreeView1->visualItemRect(axis);
    // visualItemRect starts after the branch area. Half an indentation to the left of it is the
    // middle of the expand arrow, which is 9 pixels with the indentation of 19 checked above.
    const QPoint arrow(caption.left() - editor.TreeView1->indentation() / 2, caption.center().y());
    QTest::mousePress(editor.TreeView1->viewport(), Qt::LeftButton, Qt::NoModifier, arrow);
    EXPECT_TRUE(axis->isExpanded());
    EXPECT_EQ(editor.TreeView1->currentItem(), axis);
    // Axis has no page of its own, so choosing it through the arrow hides the legend page and
    // clears its flag.
    EXPECT_EQ(Visible(editor), QStringList());
    EXPECT_EQ(LoadedChartPages(), std::vector<PageId>());
}

TEST_F(EditorOnChart, EscapeLeavesTheEditorOpenAndTheCloseBoxClosesIt)
{
    TfrmUrediGraf& editor = Open();
    Press(editor, "General");
    QLineEdit* field = editor.PageControlGeneral->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    // Escape is sent to a field on the page, to the tree and to the window itself. None of them
    // may close the editor, although a QDialog normally rejects on Escape.
    for (QWidget* target : std::initializer_list<QWidget*>{field, editor.TreeView1, &editor}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_TRUE(editor.isVisible()) << target->objectName().toStdString();
    }
    // The window's close box.
    EXPECT_TRUE(editor.close());
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(EditorOnChart, CaptionsAreSpeltRight)
{
    TfrmUrediGraf& editor = Open();
    struct Case {
        const char* control;
        const char* caption;
    };
    const Case boxes[] = {{"ChartLegendSymbolContinuous", "Continuous"},
                          {"ChartLegendSymbolSquared", "Squared"},
                          {"ChartLegendSymbolDefaultPen", "Default border"},
                          {"AxisLabelsAlternate", "Alternate"},
                          {"AxisLabelsAlign", "Default Alignment"}};
    for (const Case& c : boxes)
        EXPECT_EQ(editortest::Find<QAbstractButton>(&editor, c.control)->text(), c.caption);
    auto* mouseButton = editortest::Find<QWidget>(&editor, "ChartScrollMouseButton");
    QStringList captions;
    for (QLabel* label : editor.findChildren<QLabel*>())
        if (label->buddy() == mouseButton)
            captions << label->text();
    EXPECT_EQ(captions, QStringList{"Mouse Button:"});
    QStringList modes;
    for (QAbstractButton* item : editortest::Find<QGroupBox>(&editor, "ChartBackImageMode")->findChildren<QRadioButton*>())
        modes << item->text();
    EXPECT_EQ(modes, (QStringList{"Stretch", "Tile", "Center", "Custom"}));

    // A bar style's name in the list, and as the page shows the bars' style.
    auto* barStyle = editortest::Find<QComboBox>(&editor, "BarSerStyle");
    // The bar style enum value is used as the combo's index, so items must follow the enum's
    // order.
    EXPECT_EQ(barStyle->itemText(chart::bsCilinder), "Cylinder");
    auto* bars = new chart::TBarSeries;
    bars->BarStyle = chart::bsCilinder;
    chart.AddSeries(bars);
    // Runs the activation work again so the series added after Open gets its node.
    editor.FormActivate();
    Press(editor, "Series1");
    EXPECT_EQ(barStyle->currentText(), "Cylinder");
}

TEST_F(EditorOnChart, KeyboardMovesOfTheSelectionChangeNoPage)
{
    chart.AddSeries(new chart::TBarSeries);
    TfrmUrediGraf& editor = Open();
    Press(editor, "Series1");
    editor.TreeView1->setFocus();
    // Two arrow presses move the current item off Series1, but the bar page stays, because only a
    // mouse press chooses a page.
    QTest::keyClick(editor.TreeView1, Qt::Key_Down);
    QTest::keyClick(editor.TreeView1, Qt::Key_Down);
    EXPECT_NE(editor.TreeView1->currentItem()->text(0), "Series1");
    EXPECT_EQ(Visible(editor), QStringList{"BarSerGroupBox"});
    EXPECT_TRUE(editor.oznSeriesName->isVisible());
}

TEST_F(EditorOnChart, ActivatedAgainTheTreeKeepsOneNodePerSeries)
{
    chart.AddSeries(new chart::TLineSeries);
    chart.AddSeries(new chart::TBarSeries);
    TfrmUrediGraf& editor = Open();
    Press(editor, "Series2");
    // A prompt closed over the window: it becomes the active window again.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&editor, &activate);
    // Sending the activation a second time checks that repeated activations rebuild the series
    // nodes instead of appending to them.
    QApplication::sendEvent(&editor, &activate);
    ASSERT_EQ(editor.SeriesNode()->childCount(), 2);
    EXPECT_EQ(editor.SeriesNode()->child(1)->text(0), "Series2");
    // The rebuild keeps the node that was current before.
    EXPECT_EQ(editor.TreeView1->currentItem(), editor.SeriesNode()->child(1));
    Press(editor, "Series1");
    // SelectedSeriesIndex counts from 0, so Series1 is 0.
    EXPECT_EQ(EditorState().SelectedSeriesIndex, 0);
    EXPECT_EQ(Visible(editor), QStringList{"LineSerGroupBox"});
    // The saved pen must point at this chart's legend symbol pen, not at a copy.
    EXPECT_EQ(EditorState().SavedLegendSymbolPen, &chart.Legend.Symbol.Pen);
}

// Opens box modally over the editor and closes it again, handing the
// activation around as a desktop does.
void OpenAndCloseOver(TfrmUrediGraf& editor, QDialog& box)
{
    // Application modality blocks the editor while the box is open, as a real prompt would.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QApplication::setActiveWindow(&box);
    // Each processEvents delivers the activation changes before the next step.
    QCoreApplication::processEvents();
    box.close();
    QApplication::setActiveWindow(&editor);
    QCoreApplication::processEvents();
}

TEST_F(EditorOnChart, AValuePromptClosingActivatesTheEditorAgainAndABoxDoesNot)
{
    chart.AddSeries(new chart::TBarSeries);
    TfrmUrediGraf& editor = Open();
    QCheckBox* keep = editor.Export().KeepAspectRatio;
    {
        // The prompt is a window of the program: the activation work runs
        // again (it checks "Keep Aspect Ratio") and the tree keeps one node.
        keep->setChecked(false);
        QInputDialog prompt(&editor);
        OpenAndCloseOver(editor, prompt);
        // The activation work checks Keep Aspect Ratio again, so the box cleared above is checked
        // once more.
        EXPECT_TRUE(keep->isChecked());
        ASSERT_EQ(editor.SeriesNode()->childCount(), 1);
        Press(editor, "Series1");
        EXPECT_EQ(Visible(editor), QStringList{"BarSerGroupBox"});
    }
    {
        // A message box only hands the editor back.
        keep->setChecked(false);
        QMessageBox box(&editor);
        OpenAndCloseOver(editor, box);
        // After a message box, the box stays as the test left it.
        EXPECT_FALSE(keep->isChecked());
    }
}

TEST_F(EditorOnChart, ComingBackFromAnotherApplicationLeavesTheEditorAsItWas)
{
    chart.AddSeries(new chart::TBarSeries);
    TfrmUrediGraf& editor = Open();
    Press(editor, "Export");
    charteditor::ExportPage& page = editor.Export();
    page.ChartPictureFormat->setCurrentRow(1);
    page.KeepAspectRatio->setChecked(false);
    QTreeWidgetItem* chartNode = FindNode(editor, "Chart");
    chartNode->setExpanded(false);

    // Simulates leaving for another application and coming back. The asserts check that the
    // desktop state really changed each way.
    testdesktop::FocusGoesToAnotherApplication();
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    ASSERT_FALSE(editor.isActiveWindow());
    testdesktop::FocusComesBackTo(editor);
    ASSERT_TRUE(editor.isActiveWindow());

    // None of the activation work may run on this return: the format row, the check box and the
    // collapsed node all stay as they were.
    EXPECT_EQ(page.ChartPictureFormat->currentRow(), 1);
    EXPECT_FALSE(page.KeepAspectRatio->isChecked());
    EXPECT_FALSE(chartNode->isExpanded());
    EXPECT_EQ(editor.SeriesNode()->childCount(), 1);
}

TEST_F(EditorOnChart, ASecondEditorFindsTheSeriesExportAndPrintFlagsSet)
{
    chart.AddSeries(new chart::TBarSeries);
    {
        TfrmUrediGraf& first = Open();
        Press(first, "Series1");
        Press(first, "Export");
        Press(first, "Print");
        Press(first, "Legend");
        // Destroys the first editor. The shared state keeps the flags it set for the next editor
        // to find.
        window.reset();
    }
    TfrmUrediGraf& second = Open();
    EXPECT_TRUE(EditorState().PageLoaded[PageId::Bar]);
    EXPECT_TRUE(EditorState().PageLoaded[PageId::Export]);
    EXPECT_TRUE(EditorState().PageLoaded[PageId::Print]);
    EXPECT_TRUE(EditorState().PageLoaded[PageId::Legend]);
    Press(second, "Panel");
    // The first press in the second editor clears the chart flag left from before, as presses in
    // one editor do.
    EXPECT_FALSE(EditorState().PageLoaded[PageId::Legend]);
}

TEST_F(EditorOnChart, ASeriesCaptionedAsAPageShowsItsSeriesPageWithThatPageAbove)
{
    auto* series = new chart::TBarSeries;
    series->Name = "bars";
    series->Title = "Legend";
    chart.AddSeries(series);
    TfrmUrediGraf& editor = Open();
    // The series title "Legend" is also a page node's caption, so the node is pressed directly
    // instead of looked up by caption.
    Press(editor, editor.SeriesNode()->child(0));
    // Both the series page and the legend page show, in the order of PageContainers.
    EXPECT_EQ(Visible(editor), (QStringList{"BarSerGroupBox", "PageControlLegend"}));
    EXPECT_EQ(editor.oznSeriesName->text(), "Bar: Legend");
    EXPECT_TRUE(EditorState().PageLoaded[PageId::Legend]);
}

}  // namespace
