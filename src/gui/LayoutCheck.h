#pragma once
// Whether a layout places a widget. Controls that position a companion
// widget beside themselves (a label, an up-down) leave it alone then.
class QWidget;

namespace gui {

bool IsPlacedByLayout(const QWidget* widget);

}  // namespace gui
