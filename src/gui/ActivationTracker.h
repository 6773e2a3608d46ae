#pragma once
// Tells a window's activations apart from the activation a box or dialog
// opened over it hands back when it closes.
//
// A desktop may hand the activation back at once, only at the next click, or
// through no window at all, so this goes by the box's modality (Qt's
// WindowBlocked and WindowUnblocked) rather than by which window is active.
// The user coming back from another application only hands the window back
// too: what counts is where the focus went when the window lost it.
class QEvent;

namespace gui {

class ActivationTracker {
public:
    enum class ValuePrompts {
        AreBoxes,            // closing a value prompt is no new activation
        AreProgramWindows,   // the window takes the focus back from one of ours
    };

    explicit ActivationTracker(ValuePrompts prompts) : prompts_(prompts) {}

    // Feeds one of the window's events; true when it is an activation the
    // window should act on.
    bool IsNewActivation(const QEvent& event);

private:
    ValuePrompts prompts_;
    bool blocked_ = false;
    bool returning_ = false;
    bool leftProgram_ = false;  // lost the focus to another application
};

}  // namespace gui
