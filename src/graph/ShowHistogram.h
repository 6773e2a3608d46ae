#pragma once
// The frequency histogram of a list of values, shown in a new graph window.
#include <vector>

#include <QString>

namespace MyDraw {

// Splits the range of data (in any order; the list is left as it is) into
// numClasses classes of equal width, and shows one bar per class at the
// class midpoint with the height of its count in a modal graph window; returns after the window has closed. xTitle and yTitle are
// the bottom and left axis titles; an empty chartTitle hides the chart
// title, a line break in it starts a second line; showMarks labels each bar
// with its count.
//
// An empty list or more than 65535 classes are refused with an error box
// before anything else happens. numClasses 0 raises the runtime's division
// error, a negative count "Range check error" (rt::Error, before
// any window opens).
void ShowHistogram(const std::vector<double>& data, int numClasses, const QString& xTitle, const QString& yTitle,
                   const QString& chartTitle, bool showMarks);

// The refusals' texts.
extern const char* const kNoValuesText;
extern const char* const kTooManyClassesText;

}  // namespace MyDraw
