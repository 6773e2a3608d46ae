#pragma once
// The names of the fonts installed on the screen, in the font database's
// order. Tests and benchmarks can put another list in its place.
#include <functional>

#include <QStringList>

namespace gui {

QStringList ScreenFonts();

using FontSource = std::function<QStringList()>;
// Replaces the source (an empty one restores the font database); returns
// the previous one.
FontSource SetScreenFontSource(FontSource source);

}  // namespace gui
