#pragma once
// Reads a particle list back as a table of numbers.
#include <string_view>

#include <QString>

#include "physics/MyTypes.h"
#include "populationlines/NumberTable.h"

namespace populations {
class ParticleList;
}

namespace MyDraw {

// Builds table from the memo's lines from firstLine on (counted from 1).
// Every row has as many cells as line firstLine has numbers: later numbers
// of a longer line are dropped, missing ones are 0. A line without a number
// makes no row. A token that is not a number raises the conversion error.
void MemoToTable(const populations::ParticleList* memo, int firstLine, TNizNiz& table);
// The same into one flat block, as the windows read long lists.
void MemoToTable(const populations::ParticleList* memo, int firstLine, populations::NumberTable& table);
// The same on the memo's text.
void TextToTable(const QString& text, int firstLine, TNizNiz& table);
// The first particle line of the memo (counted from 1): the first line after
// the names lines at its top that are exactly namesLine, the line its
// window's "Save..." writes.
int FirstParticleLine(const populations::ParticleList* memo, std::string_view namesLine);

}  // namespace MyDraw
