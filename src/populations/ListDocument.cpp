/*
 * Builds a list's next text in an unshown editor's document: the constructor makes it a list
 * document with undo and change notices off, Reserve and Append grow it, directly or through the
 * LineSink from Sink, and ShowIn hands the document to a ParticleList.
 */
#include "populations/ListDocument.h"

#include "populations/ParticleList.h"

namespace populations {

ListDocument::ListDocument()
{
    ParticleList::UseListDocument(builder_);
    // Nothing to undo, nobody to tell about each piece.
    builder_.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    builder_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
}

void ListDocument::Reserve(std::size_t bytes)
{
    const long length = builder_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // SCI_ALLOCATE takes the total size, so the current length is added: 1000 bytes held plus 500
    // asked for allocates 1500.
    builder_.SendScintilla(QsciScintillaBase::SCI_ALLOCATE, static_cast<unsigned long>(length) + bytes);
}

void ListDocument::Append(std::string_view text)
{
    if (!text.empty())
        builder_.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(text.size()),
                               text.data());
}

bool ListDocument::Empty() const
{
    return builder_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH) == 0;
}

LineSink ListDocument::Sink()
{
    return {[this](std::size_t bytes) { Reserve(bytes); }, [this](std::string_view lines) { Append(lines); }};
}

void ListDocument::ShowIn(ParticleList& list)
{
    list.TakeDocument(builder_);
}

}  // namespace populations
