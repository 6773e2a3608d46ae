#pragma once
// The frequency histogram of one column of a particle list.
#include "physics/MyTypes.h"

namespace populations {

class ParticleList;

// Reads the memo back as a table, after the names lines of columnCount
// columns that "Save..." put on top, asks for the number of classes under
// the column's smallest and largest value, and shows the histogram of column
// (from 0) titled with names[column]. An empty list or a column the list
// does not have is reported in a message; an empty answer does nothing.
void FrequencyOfColumn(const ParticleList* memo, const TStringDynArray& names, int columnCount, int column);

}  // namespace populations
