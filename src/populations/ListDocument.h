#pragma once
// The next text of a particle list, built up a stretch of lines at a time in
// a document of its own while the list still shows its old text, and put
// into the list in one step: the text is never held twice, and a run that is
// cancelled leaves the list as it was.
#include <cstddef>
#include <string_view>

#include <Qsci/qsciscintillabase.h>

#include "populationlines/ParticleRun.h"

namespace populations {

class ParticleList;

class ListDocument {
public:
    ListDocument();

    // Makes room for bytes more.
    void Reserve(std::size_t bytes);
    void Append(std::string_view text);
    bool Empty() const;
    // Reserve and Append, for a population run.
    LineSink Sink();

    // Gives the text to list, which shows it from its first line.
    void ShowIn(ParticleList& list);

private:
    // Never shown: it only holds the document and edits it.
    QsciScintillaBase builder_;
};

}  // namespace populations
