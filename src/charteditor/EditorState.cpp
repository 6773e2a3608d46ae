/*
 * Keeps one editor state for the run in a function-level static; ClearChartPages resets only the
 * twelve chart pages' flags.
 */
#include "charteditor/EditorState.h"

namespace charteditor {

void PageFlags::ClearChartPages()
{
    for (PageId page : {PageId::General, PageId::LeftAxis, PageId::RightAxis, PageId::TopAxis, PageId::BottomAxis,
                        PageId::Title, PageId::SubTitle, PageId::SubFoot, PageId::Footer, PageId::Legend,
                        PageId::Panel, PageId::View3D})
        loaded_[Index(page)] = false;
}

UrediGrafState& EditorState()
{
    static UrediGrafState state;
    return state;
}

// Assigning a fresh value resets every field at once, including nulling the pen pointer.
void ResetEditorState() { EditorState() = UrediGrafState{}; }

}  // namespace charteditor
