#pragma once
// The program's own pictures, drawn from the SVG files in
// resources/calculator: the logo and the banner of the program window and
// the icon of the program and its windows.
#include <QIcon>
#include <QPixmap>

namespace calculator {

QPixmap LogoPicture();    // 109 x 73
QPixmap BannerPicture();  // 305 x 121
QIcon ProgramIcon();

}  // namespace calculator
