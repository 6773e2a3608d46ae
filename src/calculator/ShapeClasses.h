#pragma once
// The nine shape classes of the main window's list: each item is the class
// name, a run of blanks and the Reynolds-number range of the class's fit.
// The item's index is the shape class the physics takes.
#include <QString>
#include <QStringList>

namespace calculator {

// The list items in shape-class order, texts exactly as shown.
QStringList ShapeClassItems();

// Classes whose grains are described by all three axes (ellipsoid and
// natural grains); the others use the long and the short axis only.
bool UsesIntermediateAxis(int shapeClass);

}  // namespace calculator
