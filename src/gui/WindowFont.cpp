/*
 * Gives the windows Tahoma 8 pt when the font database lists a Tahoma family, registering Wine's
 * file if needed, and otherwise the system general font at 8 pt.
 */
#include "gui/WindowFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QWidget>

namespace gui {
namespace {

const char* const kTahoma = "Tahoma";
const char* const kWineTahoma = "/usr/share/wine/fonts/tahoma.ttf";

bool TahomaAvailable()
{
    // Computed once per process on the first call; later calls reuse it.
    static const bool available = [] {
        if (QFontDatabase::families().contains(kTahoma))
            return true;
        if (QFile::exists(kWineTahoma))
            QFontDatabase::addApplicationFont(kWineTahoma);
        return QFontDatabase::families().contains(kTahoma);
    }();
    return available;
}

}  // namespace

QFont WindowFont()
{
    if (TahomaAvailable())
        return QFont(kTahoma, 8);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(8);
    return font;
}

void UseWindowFont(QWidget* window)
{
    window->setFont(WindowFont());
}

}  // namespace gui
