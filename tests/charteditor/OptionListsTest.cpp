// The editor's option lists, filled when the window is shown.
#include "charteditor/OptionLists.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QWindow>
#include <set>

#include "EditorTestSupport.h"
#include "chart/BarSeries.h"
#include "gui/ScreenFonts.h"
#include "gui/ScriptedDialogs.h"

namespace {

using editortest::Entries;
using charteditor::EnumerationLists;
using charteditor::FontLists;

// Fixture that resets the editor's state and swaps the screen font source for one returning the
// fonts member. The destructor restores the previous source.
class OptionLists : public ::testing::Test {
protected:
    OptionLists()
    {
        charteditor::ResetEditorState();
        // The lambda returns fonts at the time of each call. Assigning fonts before an editor is
        // built, as OpenFontList does, therefore changes the names that editor lists.
        previous_ = gui::SetScreenFontSource([this] { return fonts; });
    }
    ~OptionLists() override { gui::SetScreenFontSource(previous_); }

    gui::ScriptedDialogsScope dialogs;
    QStringList fonts{"Zeta Sans", "Alpha Serif", "Mono 12"};

private:
    gui::FontSource previous_;
};

TEST_F(OptionLists, TheTableHoldsThe35ListsWithTheirEnumerationsEntries)
{
    // ASSERT stops the test if the table does not hold exactly 35 lists.
    ASSERT_EQ(EnumerationLists().size(), 35u);
    // Many lists share a first entry, and the set collapses them. The 35 lists must yield exactly
    // these ten distinct first entries.
    std::set<QString> firsts;
    for (const auto& list : EnumerationLists())
        firsts.insert(list.entries->value(0));
    EXPECT_EQ(firsts, (std::set<QString>{"Rectangle", "Solid", "Auto", "Percent", "LeftJustify", "None", "Plain",
                                         "Left", "TopBottom", "Device"}));
    // Looks up one list by name and checks its entries and their order in full, Device first and
    // 32bit last.
    const auto pixel = std::find_if(EnumerationLists().begin(), EnumerationLists().end(),
                                    [](const auto& l) { return QString(l.name) == "ChartPixelFormat"; });
    ASSERT_NE(pixel, EnumerationLists().end());
    EXPECT_EQ(*pixel->entries,
              (QStringList{"Device", "1bit", "4bit", "8bit", "15bit", "16bit", "24bit", "32bit"}));
    // Seven font lists are expected, in addition to the 35 enumeration lists.
    EXPECT_EQ(FontLists().size(), 7);
}

TEST_F(OptionLists, ShownTheEditorFillsEachListItHoldsWithoutWritingTheChart)
{
    chart::TChart chart;
    chart.AddSeries(new chart::TBarSeries);
    // Created before the editor, so any write the editor makes while being shown is counted. The
    // expectation is zero.
    const editortest::ChangeCounter changes(chart);
    auto window = CreateUrediGraf(chart);
    auto& editor = dynamic_cast<TfrmUrediGraf&>(*window);
    editortest::ShowAndActivate(editor);
    EXPECT_EQ(changes.Count(), 0);

    int filled = 0;
    for (const auto& list : EnumerationLists()) {
        auto* combo = editor.findChild<QComboBox*>(list.name);
        // A combo box that is not found is skipped, but the final count of 35 requires every list
        // to be present.
        if (combo == nullptr)
            continue;  // its page is built later
        ++filled;
        EXPECT_EQ(Entries(combo), *list.entries) << list.name;
        // Each list starts on its first entry and stays editable.
        EXPECT_EQ(combo->currentText(), list.entries->value(0)) << list.name;
        EXPECT_TRUE(combo->isEditable());
    }
    EXPECT_EQ(filled, 35);  // every list
    for (const QString& name : FontLists()) {
        auto* combo = editor.findChild<QComboBox*>(name);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(Entries(combo), fonts);
        // Font lists hold the source's names in its order and start with no text selected.
        EXPECT_EQ(combo->currentText(), "");
    }
}

TEST_F(OptionLists, DashDotInEveryPenStyleListAppliesOrdinalThree)
{
    chart::TChart chart;
    auto* bar = new chart::TBarSeries;
    chart.AddSeries(bar);
    auto window = CreateUrediGraf(chart);
    auto& editor = dynamic_cast<TfrmUrediGraf&>(*window);
    editortest::ShowAndActivate(editor);
    editortest::Press(editor, "Series1");
    // DashDot must sit at index 3 in each of these five pen style lists, so one ordinal maps to
    // the same style everywhere.
    for (const char* name : {"LineSerLineStyle", "PointSerBorderStyle", "BarSerBorderStyle",
                             "BubbleSerBorderStyle", "ArrowSerStyle"}) {
        auto* combo = editor.findChild<QComboBox*>(name);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->findText("DashDot"), 3) << name;
    }
    editortest::Choose(editor.findChild<QComboBox*>("BarSerBorderStyle"), "DashDot");
    // Choosing the entry on the bar's border list must write psDashDot to the bar pen.
    EXPECT_EQ(bar->BarPen.Style(), chart::psDashDot);
}

}  // namespace

namespace {

// The height of the open list's first row.
int RowHeight(QComboBox* list)
{
    // The row is measured while the popup is open. The popup is closed again so the next call
    // starts from a closed list.
    list->showPopup();
    const int height = list->view()->visualRect(list->model()->index(0, 0)).height();
    list->hidePopup();
    return height;
}

// Compares the row height of two editor lists with that of a plain combo box holding the same font
// and entries. A difference then comes from the editor's own list setup, not from the style.
TEST_F(OptionLists, OpenListsHaveRowsOfTheStylesHeight)
{
    chart::TChart chart;
    chart.AddSeries(new chart::TBarSeries);
    auto window = CreateUrediGraf(chart);
    auto& editor = dynamic_cast<TfrmUrediGraf&>(*window);
    editortest::ShowAndActivate(editor);
    editortest::Press(editor, "Legend");
    for (const char* name : {"ChartLegendLegendStyle", "ChartLegendFontName"}) {
        auto* list = editortest::Find<QComboBox>(&editor, name);
        // A plain drop-down list of the same entries, as the style draws it.
        QComboBox plain(list->parentWidget());
        // The plain box gets the same parent and font, so only the list setup can differ between
        // the two.
        plain.setFont(list->font());
        plain.addItems(Entries(list));
        plain.show();
        EXPECT_EQ(RowHeight(list), RowHeight(&plain)) << name;
    }
}

}  // namespace

namespace {

// The open list of the legend's font list, shown with these fonts.
class OpenFontList : public OptionLists {
protected:
    // Sets fonts before creating the editor, so the new editor's font list holds names. Replacing
    // window_ deletes any editor from an earlier call. The function returns the top-level window
    // of the open popup.
    QWidget* Open(const QStringList& names)
    {
        fonts = names;
        window_ = CreateUrediGraf(chart_);
        auto& editor = dynamic_cast<TfrmUrediGraf&>(*window_);
        editortest::ShowAndActivate(editor);
        editortest::Press(editor, "Legend");
        list = editortest::Find<QComboBox>(&editor, "ChartLegendFontName");
        // Brings the list's tab to the front before the popup is opened from it.
        editortest::ShowTabOf(list);
        list->showPopup();
        // Lets pending events run so the popup's size and position are settled before they are
        // read.
        QApplication::processEvents();
        return list->view()->window();
    }

    QComboBox* list = nullptr;

private:
    chart::TChart chart_;
    std::unique_ptr<QDialog> window_;
};

TEST_F(OpenFontList, ShowsTheLongestNameWholeThoughTheListIsEditable)
{
    const QString longest = "DejaVu Math TeX Gyre Extra Condensed Oblique";
    // 15 generated names plus the longest name give 16 entries.
    QStringList many;  // more than the open list shows: it scrolls
    for (int i = 0; i < 15; ++i)
        many << QString("Font %1").arg(i);
    // Runs once with two names and once with the 16 scrolling names. `many << longest` appends to
    // many itself, inside the braces.
    for (const QStringList& names : {QStringList{"Sans", longest}, many << longest}) {
        QWidget* open = Open(names);
        const QAbstractItemView* view = list->view();
        // The popup must be wider than the closed list. Its viewport must fit the widest row, and
        // the popup must stay inside the screen's available area.
        EXPECT_GT(open->width(), list->width()) << names.size();
        EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0)) << names.size();
        EXPECT_TRUE(list->screen()->availableGeometry().contains(open->geometry())) << names.size();
        list->hidePopup();
    }
}

TEST_F(OpenFontList, NeverOutgrowsTheScreen)
{
    // 200 repeats of "Very Wide " make a 2000-character name, wider than any screen, so the popup
    // width must be clamped to exactly the screen width.
    QWidget* open = Open({"Sans", QString("Very Wide ").repeated(200)});
    const QRect screen = list->screen()->availableGeometry();
    EXPECT_EQ(open->width(), screen.width());
    // From the screen's left edge; the offscreen platform gives windows a
    // frame of its own, X11 gives the open list none.
    EXPECT_EQ(open->windowHandle()->framePosition().x(), screen.left());
}

}  // namespace
