/*
 * Reads a particle list's bytes, or a text, into a table of numbers: ReadNumberTable fills one
 * flat NumberTable, and for the TNizNiz form ReadRows copies it into one vector per row, also when
 * the read raises, before the error goes on.
 */
#include "populations/MemoToTable.h"

#include <QByteArray>

#include "populationlines/ListLines.h"
#include "populations/ParticleList.h"

namespace MyDraw {
namespace {

void ToRows(const populations::NumberTable& flat, TNizNiz& table)
{
    // assign drops any earlier rows, so table holds only this read.
    table.assign(flat.rows, std::vector<long double>(flat.columns));
    for (std::size_t row = 0; row < flat.rows; ++row)
        for (std::size_t column = 0; column < flat.columns; ++column)
            table[row][column] = flat.at(row, column);
}

void ReadUtf8(const QByteArray& bytes, int firstLine, populations::NumberTable& table)
{
    populations::ReadNumberTable(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                 firstLine, table);
}

// The rows read before an error stay in table, as they do in the flat one.
template <typename Read>
void ReadRows(TNizNiz& table, Read read)
{
    populations::NumberTable flat;
    try {
        read(flat);
    } catch (...) {
        ToRows(flat, table);
        throw;
    }
    ToRows(flat, table);
}

}  // namespace

void TextToTable(const QString& text, int firstLine, TNizNiz& table)
{
    // The UTF-8 copy lives until the ReadUtf8 call returns, so the view handed to ReadNumberTable
    // stays valid while it reads.
    ReadRows(table, [&](populations::NumberTable& flat) { ReadUtf8(text.toUtf8(), firstLine, flat); });
}

void MemoToTable(const populations::ParticleList* memo, int firstLine, populations::NumberTable& table)
{
    populations::ReadNumberTable(memo->Bytes(), firstLine, table);
}

void MemoToTable(const populations::ParticleList* memo, int firstLine, TNizNiz& table)
{
    ReadRows(table, [&](populations::NumberTable& flat) { MemoToTable(memo, firstLine, flat); });
}

int FirstParticleLine(const populations::ParticleList* memo, std::string_view namesLine)
{
    // Adding 1 turns the count of names lines into the line number after them, counted from 1: two
    // names lines give 3.
    return 1 + populations::LeadingNamesLines(memo->Bytes(), namesLine);
}

}  // namespace MyDraw
