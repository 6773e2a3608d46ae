#include "cli/Csv.h"

namespace cli {

CsvReader::CsvReader(std::istream& in) : in_(in), buffer_(1 << 16) {}

bool CsvReader::Fill()
{
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    size_ = static_cast<std::size_t>(in_.gcount());
    position_ = 0;
    return size_ > 0;
}

int CsvReader::Peek()
{
    if (position_ == size_ && !Fill())
        return EOF;
    return static_cast<unsigned char>(buffer_[position_]);
}

int CsvReader::Get()
{
    const int c = Peek();
    if (c != EOF)
        ++position_;
    if (c == '\n')
        ++line_;
    return c;
}

bool CsvReader::Next(CsvRecord& record)
{
    // Empty lines (LF or CR LF alone) make no record.
    while (Peek() == '\n' || Peek() == '\r')
        Get();
    if (Peek() == EOF)
        return false;
    record.fields.clear();
    record.line = line_;
    std::string field;
    long column = 1;
    for (;;) {
        field.clear();
        if (Peek() == '"') {
            const long openedOn = line_;
            Get();
            for (;;) {
                const int c = Get();
                if (c == EOF)
                    throw CsvSyntaxError{"quoted field not closed", openedOn, column};
                if (c == '"') {
                    if (Peek() != '"')
                        break;
                    Get();
                }
                field += static_cast<char>(c);
            }
            const int after = Peek();
            if (after != ',' && after != '\n' && after != '\r' && after != EOF)
                throw CsvSyntaxError{"text after the closing quote of a field", line_, column};
        } else {
            for (int c = Peek(); c != ',' && c != '\n' && c != '\r' && c != EOF; c = Peek())
                field += static_cast<char>(Get());
        }
        record.fields.push_back(field);
        const int c = Get();
        if (c == ',') {
            ++column;
            continue;
        }
        if (c == '\r' && Peek() == '\n')
            Get();
        return true;
    }
}

void AppendCsvField(std::string& out, std::string_view field)
{
    bool quote = !field.empty() && (field.front() == ' ' || field.back() == ' ');
    for (char c : field)
        if (c == ',' || c == '"' || c == '\n' || c == '\r')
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
