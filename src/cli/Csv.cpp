/*
 * Reads CSV records one at a time through a 64 KiB buffer. Fill loads what the stream has ready,
 * and Peek and Get walk the buffer, with Get counting lines. NextText gathers a record's raw text
 * with a state machine that tracks quoting. Next then passes that text to SplitCsvRecord, which
 * unquotes the fields into a vector reused from record to record. AppendCsvField does the reverse
 * for output, quoting a field only where needed.
 */
#include "cli/Csv.h"

namespace cli {

CsvReader::CsvReader(std::istream& in, char separator, CsvLimits limits)
    : in_(in), separator_(separator), limits_(limits), buffer_(1 << 16)
{
}

// Takes what the input has ready, waiting only when it has nothing: rows
// from a slow pipe are read as they come, not when a buffer is full.
bool CsvReader::Fill()
{
    position_ = 0;
    size_ = 0;
    std::streambuf* source = in_.rdbuf();
    if (source->in_avail() <= 0) {
        // The callback runs before sgetc, which may block until the input has a byte.
        if (beforeWait_)
            beforeWait_();
        // sgetc waits for a byte without consuming it, so readsome below finds it ready.
        if (source->sgetc() == std::char_traits<char>::eof()) {
            in_.setstate(std::ios::eofbit);
            return false;
        }
    }
    // readsome takes only what is already buffered, at most 65536 bytes, and never waits.
    size_ = static_cast<std::size_t>(in_.readsome(buffer_.data(), static_cast<std::streamsize>(buffer_.size())));
    return size_ > 0;
}

int CsvReader::Peek()
{
    if (position_ == size_ && !Fill())
        return EOF;
    return static_cast<unsigned char>(buffer_[position_]);
}

// Counts lines as it goes: LF, CR LF and a lone CR each end one.
int CsvReader::Get()
{
    const int c = Peek();
    if (c == EOF)
        return c;
    ++position_;
    // A CR followed by LF is counted once, at the LF: "a\r\nb" advances line_ by 1.
    if (c == '\n' || (c == '\r' && Peek() != '\n'))
        ++line_;
    return c;
}

void CsvReader::SkipByteOrderMark()
{
    static const char kMark[] = "\xEF\xBB\xBF";
    // The buffer holds the whole mark unless the input is shorter than it.
    if (Peek() == EOF || size_ - position_ < 3 || buffer_[position_] != kMark[0] ||
        buffer_[position_ + 1] != kMark[1] || buffer_[position_ + 2] != kMark[2])
        return;
    position_ += 3;
}

bool CsvReader::NextText(std::string& text, long& line)
{
    if (!started_) {
        started_ = true;
        SkipByteOrderMark();
    }
    // Blank lines, CR LF pairs included, are skipped first, so a record's line is where its text
    // begins.
    while (Peek() == '\n' || Peek() == '\r')
        Get();
    if (Peek() == EOF)
        return false;
    text.clear();
    line = line_;
    // Where the scan stands in the current field: quotes open only at its start.
    enum { Start, Plain, Quoted, QuoteInQuoted } state = Start;
    long quoteLine = 0;
    std::size_t fields = 1;
    for (int c = Peek(); c != EOF; c = Peek()) {
        // A line break inside quotes belongs to the record; anywhere else it ends the record and
        // is not kept in text.
        if (state != Quoted && (c == '\n' || c == '\r')) {
            Get();
            if (c == '\r' && Peek() == '\n')
                Get();
            return true;
        }
        // A quote seen in QuoteInQuoted is the second of a doubled pair and returns to Quoted. For
        // example, "a""b" goes Start, Quoted, QuoteInQuoted, Quoted.
        if (c == '"' && (state == Start || state == QuoteInQuoted)) {
            state = Quoted;
            quoteLine = line_;
        } else if (c == '"' && state == Quoted) {
            state = QuoteInQuoted;
        } else if (c == separator_ && state != Quoted) {
            state = Start;
            // Fields are counted while scanning, so an overlong record is refused before all of it
            // is buffered.
            if (++fields > limits_.fields)
                throw CsvSyntaxError{"record of more than " + std::to_string(limits_.fields) + " fields", line, 0};
        } else if (state != Quoted) {
            state = Plain;
        }
        // The check comes before the append, so text never exceeds recordBytes.
        if (text.size() >= limits_.recordBytes)
            throw CsvSyntaxError{"record longer than " + std::to_string(limits_.recordBytes) + " bytes", line, 0};
        text += static_cast<char>(Get());
    }
    // line is where the record starts; quoteLine is where the unclosed quote opened.
    if (state == Quoted)
        throw CsvSyntaxError{"quoted field not closed (opened on line " + std::to_string(quoteLine) + ")", line, 0};
    return true;
}

bool CsvReader::Next(CsvRecord& record)
{
    if (!NextText(text_, record.line))
        return false;
    SplitCsvRecord(text_, separator_, record.line, limits_, record.fields);
    return true;
}

void SplitCsvRecord(std::string_view text, char separator, long line, const CsvLimits& limits,
                    std::vector<std::string>& fields)
{
    std::size_t count = 0;
    std::size_t i = 0;
    for (;;) {
        // The limit is met only when one more field is about to be added, so exactly limits.fields
        // fields are allowed.
        if (count == limits.fields)
            throw CsvSyntaxError{"record of more than " + std::to_string(limits.fields) + " fields", line, 0};
        // Strings kept from the record before keep their memory.
        if (count == fields.size())
            fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        // A quote opens only as the field's first byte; a quote anywhere else is kept as plain
        // text.
        if (i < text.size() && text[i] == '"') {
            for (++i; i < text.size(); ++i) {
                if (text[i] == '"') {
                    // For a doubled quote, the first is skipped and the second is appended.
                    if (i + 1 < text.size() && text[i + 1] == '"')
                        ++i;
                    else
                        break;
                }
                field += text[i];
            }
            ++i;  // the closing quote; NextText saw that there is one
            // count has already been increased, so it is this field's number counted from 1.
            if (i < text.size() && text[i] != separator)
                throw CsvSyntaxError{"text after the closing quote of a field", line, static_cast<long>(count)};
        } else {
            const std::size_t end = std::min(text.find(separator, i), text.size());
            field.assign(text.substr(i, end - i));
            i = end;
        }
        // After a trailing separator the loop runs once more with i at the end, adding an empty
        // field: "a," gives "a" and "".
        if (i >= text.size())
            break;
        ++i;  // the separator
    }
    // Fields left over from a longer previous record are dropped here.
    fields.resize(count);
}

void AppendCsvField(std::string& out, std::string_view field, char separator)
{
    // An empty field is written bare. A field with a blank at either end is quoted, so " x" is
    // written as " x" inside quotes.
    bool quote = !field.empty() && (field.front() == ' ' || field.back() == ' ');
    for (char c : field)
        if (c == separator || c == '"' || c == '\n' || c == '\r')
            quote = true;
    if (!quote) {
        out.append(field);
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace cli
