#pragma once
// What the chart editor remembers for the whole run, from one editor window
// to the next: the series whose node was pressed last, one loaded flag per
// page and the legend's symbol pen taken at activation.
//
// A page's handlers write into the chart only while its flag is set, and a
// flag is set only after its page has been loaded, so the control events
// that a loader's own writes cause change nothing. The flags of the twelve
// chart pages are cleared at every press on the tree, so only the element
// whose node was pressed last receives a shared page's values; the series,
// Export and Print flags stay set for the rest of the run.
#include <array>

#include "printlayout/PrintLayout.h"

namespace chart {
class TChartPen;
}

namespace charteditor {

enum class PageId {
    Line, Point, Bar, Bubble, Arrow,
    General,
    LeftAxis, RightAxis, TopAxis, BottomAxis,
    Title, SubTitle, SubFoot, Footer,
    Legend, Panel, View3D,
    Export, Print,
};
constexpr int kPageCount = 19;

class PageFlags {
public:
    bool operator[](PageId page) const { return loaded_[Index(page)]; }
    // After a page's loader (or a series page's fill) has finished.
    void Set(PageId page) { loaded_[Index(page)] = true; }
    // At every press on the tree, before the pressed node's page loads.
    void ClearChartPages();

private:
    static int Index(PageId page) { return static_cast<int>(page); }
    std::array<bool, kPageCount> loaded_{};
};

struct UrediGrafState {
    // Position in the chart's series list of the series pressed last.
    int SelectedSeriesIndex = 0;
    PageFlags PageLoaded;
    // The chart legend's symbol pen; not owned.
    chart::TChartPen* SavedLegendSymbolPen = nullptr;
    // The print page's drag state, apart from the print-layout window's.
    TPrintGrafState PrintDrag;
};

// The state of this run.
UrediGrafState& EditorState();
// Back to the state at program start (for tests).
void ResetEditorState();

}  // namespace charteditor
