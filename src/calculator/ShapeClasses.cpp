/*
 * Lists the shape classes in fixed order, each item joining the class name, a run of blanks and a
 * Reynolds range. The list position is the class number that UsesIntermediateAxis tests.
 */
#include "calculator/ShapeClasses.h"

namespace calculator {
namespace {

// name and range are Latin-1 texts; blanks is the count of spaces put between them.
struct ShapeItem {
    const char* name;
    int blanks;
    const char* range;
};

// The blanks line the ranges up in the list's font.
constexpr ShapeItem kItems[] = {
    {"Ellipsoid", 20, "Re=0.0726-1.363"},
    {"Spheroid", 18, "Re=0.099-117,992"},
    {"Prolate spheroid", 4, "Re=0.14-57,200  "},
    {"Oblate spheroid", 5, "Re=13-508"},
    {"Oblate spheroid", 5, "Re=808-4,150"},
    {"Disc", 27, "Re=6-249.2"},
    {"Cylinder/rod", 11, "Re=0.0794-1.438"},
    {"Cylinder/rod", 11, "Re=1.438-308"},
    {"Natural grains", 8, "Re=1E-6-5,810.6"},
};

}  // namespace

QStringList ShapeClassItems()
{
    QStringList items;
    for (const ShapeItem& item : kItems)
        items << QString::fromLatin1(item.name) + QString(item.blanks, QLatin1Char(' ')) +
                     QString::fromLatin1(item.range);
    return items;
}

// Indices 0 and 8 are "Ellipsoid" and "Natural grains" in kItems, so reordering the table changes
// this test.
bool UsesIntermediateAxis(int shapeClass) { return shapeClass == 0 || shapeClass == 8; }

}  // namespace calculator
