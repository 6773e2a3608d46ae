#pragma once
// Lays column names out as the sections of a list's header.
#include "physics/MyTypes.h"

namespace populations {
class HeaderControl;
}

namespace MyDraw {

// One section per name, each at least the header font's point size times
// the name's length wide (and never below a new section's 50 pixels);
// total receives the sum of the widths.
void FillHeaderSections(const TStringDynArray& names, populations::HeaderControl* header, int& total);

}  // namespace MyDraw
