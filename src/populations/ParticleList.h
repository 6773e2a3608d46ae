#pragma once
// The particle list of the population windows: an editable text list that
// keeps a million lines cheaply. It is a QScintilla editor (typing, pasting,
// selection, the clipboard, undo and scrolling come with it) whose text is
// UTF-8 with '\n' line breaks, set and read as bytes so that a long list is
// never turned into UTF-16 line by line.
#include <string_view>

#include <QString>
#include <Qsci/qsciscintilla.h>

namespace populations {

class ParticleList : public QsciScintilla {
    Q_OBJECT
public:
    explicit ParticleList(QWidget* parent = nullptr);

    // Replaces the whole text in one step that is not recorded for undo.
    void SetBytes(std::string_view text);
    // Shows the document of editor instead of its own, from the first line,
    // as SetBytes would show its text; editor keeps it too.
    void TakeDocument(QsciScintillaBase& editor);
    // Gives editor a new empty document made as a list's document is.
    static void UseListDocument(QsciScintillaBase& editor);
    // Empties the list and forgets its undo steps, as a new list starts.
    void clear() override;
    // The whole text; valid until the text changes.
    std::string_view Bytes() const;
    // Shows the text in a fixed-width font as wide per character as font,
    // letter spacing included. The editor draws a font from its family and
    // size alone, so the size is chosen to give that width.
    void SetTextFont(const QFont& font);

    // Inserts text (UTF-8) at the start of line (from 0), as one undo step.
    void InsertAtLine(int line, std::string_view text);

    // The text as a string, as the user sees it.
    QString toPlainText() const { return text(); }

protected:
    // Tab and Shift+Tab move the focus on, as in every other control; the
    // editor would type a tab character into the list instead.
    bool focusNextPrevChild(bool next) override;
};

}  // namespace populations
