/*
 * Holds one process-wide, replaceable font-list source. ScreenFonts calls it when it is set and
 * otherwise asks the font database for its families.
 */
#include "gui/ScreenFonts.h"

#include <utility>

#include <QFontDatabase>

namespace gui {
namespace {

FontSource& Source()
{
    static FontSource source;
    return source;
}

}  // namespace

QStringList ScreenFonts()
{
    if (Source())
        return Source()();
    return QFontDatabase::families();
}

FontSource SetScreenFontSource(FontSource source) { return std::exchange(Source(), std::move(source)); }

}  // namespace gui
