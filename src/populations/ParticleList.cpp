#include "populations/ParticleList.h"

#include <QFontMetricsF>

namespace populations {
namespace {

// Between the frame and the first character. The editor draws its font at a
// whole pixel size, a character a little wider than the header's sections
// were laid out for; starting a pixel further left keeps the last column's
// widest values inside their sections.
constexpr int kTextMargin = 3;

}  // namespace

void ParticleList::UseListDocument(QsciScintillaBase& editor)
{
    // A document without style bytes: the list is never coloured, and a
    // million lines take half the memory.
    void* const document = reinterpret_cast<void*>(
        editor.SendScintilla(SCI_CREATEDOCUMENT, 0UL, static_cast<long>(SC_DOCUMENTOPTION_STYLES_NONE)));
    editor.SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
    editor.SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document);
    // UTF-8 text with '\n' line breaks belongs to the document.
    editor.SendScintilla(SCI_SETCODEPAGE, static_cast<unsigned long>(SC_CP_UTF8));
    editor.SendScintilla(SCI_SETEOLMODE, static_cast<unsigned long>(SC_EOL_LF));
}

ParticleList::ParticleList(QWidget* parent) : QsciScintilla(parent)
{
    UseListDocument(*this);
    setUtf8(true);
    setEolMode(EolUnix);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1UL);
    for (int margin = 0; margin < 3; ++margin)
        setMarginWidth(margin, 0);
    SendScintilla(SCI_SETMARGINLEFT, 0UL, static_cast<long>(kTextMargin));
    setWrapMode(WrapNone);
    // The horizontal scroll bar follows the longest line shown so far.
    SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
}

void ParticleList::SetTextFont(const QFont& font)
{
    // The metrics leave out an absolute letter spacing; the layout adds it.
    qreal pitch = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    if (font.letterSpacingType() == QFont::AbsoluteSpacing)
        pitch += font.letterSpacing();
    QFont sized(font.family());
    sized.setPointSizeF(10);
    const qreal pitchAtTen = QFontMetricsF(sized).horizontalAdvance(QLatin1Char('0'));
    const qreal points = 10 * pitch / pitchAtTen;
    sized.setPointSizeF(points);
    setFont(sized);
    // setFont takes whole points; the width needs the fraction.
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, static_cast<unsigned long>(STYLE_DEFAULT),
                  static_cast<long>(qRound(points * SC_FONT_SIZE_MULTIPLIER)));
    SendScintilla(SCI_STYLECLEARALL);
}

void ParticleList::SetBytes(std::string_view text)
{
    // Neither undo steps nor the change notices (which would copy the whole
    // text once more) for a list made in one piece.
    const long eventMask = SendScintilla(SCI_GETMODEVENTMASK);
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    if (!text.empty())
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(eventMask));
    SendScintilla(SCI_GOTOPOS, 0UL);
    emit textChanged();
}

void ParticleList::TakeDocument(QsciScintillaBase& editor)
{
    SendScintilla(SCI_SETDOCPOINTER, 0UL, editor.SendScintillaPtrResult(SCI_GETDOCPOINTER));
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_GOTOPOS, 0UL);
    emit textChanged();
}

void ParticleList::clear()
{
    SetBytes({});
}

std::string_view ParticleList::Bytes() const
{
    const auto length = static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH));
    if (length == 0)
        return {};
    return {static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER)), length};
}

bool ParticleList::focusNextPrevChild(bool next)
{
    // Past the editor's own handling, which keeps the focus while the
    // list can be edited.
    return QWidget::focusNextPrevChild(next);
}

void ParticleList::InsertAtLine(int line, std::string_view text)
{
    const long position = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const std::string copy(text);
    SendScintilla(SCI_INSERTTEXT, static_cast<unsigned long>(position), copy.c_str());
}

}  // namespace populations
