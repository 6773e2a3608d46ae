#include "cli/TableCommand.h"

#include <fstream>
#include <iostream>

#include "cli/Csv.h"
#include "cli/DecimalScope.h"
#include "cli/NumberCells.h"
#include "cli/Output.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace cli {

char DecimalOption(const std::optional<std::string>& text)
{
    if (!text || *text == ".")
        return '.';
    if (*text == ",")
        return ',';
    throw UsageError{"option '--decimal' takes '.' or ',', not '" + *text + "'"};
}

const std::set<std::string>& TableOptions()
{
    static const std::set<std::string> options{"output", "digits", "on-error", "decimal"};
    return options;
}

namespace {

// A data problem at a place in the input: reported, exit status 1.
struct DataError {
    std::string message;
    long line = 0;    // 0: the input as a whole
    long column = 0;  // 0: the line as a whole
};

OnError OnErrorOption(const std::optional<std::string>& text)
{
    if (!text || *text == "stop")
        return OnError::Stop;
    if (*text == "skip")
        return OnError::Skip;
    if (*text == "mark")
        return OnError::Mark;
    throw UsageError{"option '--on-error' takes stop, skip or mark, not '" + *text + "'"};
}

long double ReadNumber(const std::string& text, bool integer)
{
    return integer ? rt::StrToInt(text) : rt::StrToFloat(text);
}

// Where each input comes from: a column of the records, or one value for all.
struct InputSource {
    int column = -1;  // index into the record's fields
    long double constant = 0;
};

std::vector<InputSource> FindInputs(const TableRequest& request, const Arguments& arguments,
                                    const std::vector<std::string>& header)
{
    std::vector<InputSource> sources;
    for (const InputColumn& input : request.inputs) {
        InputSource source;
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == input.column) {
                source.column = static_cast<int>(i);
                break;
            }
        const auto option = input.option.empty() ? std::nullopt : arguments.Value(input.option);
        if (option && source.column >= 0)
            throw UsageError{"option '--" + input.option + "' given and the input has a column '" + input.column +
                             "'"};
        if (option) {
            source.constant = input.integer ? IntegerOption(input.option, *option, -2147483647, 2147483647)
                                            : RealOption(input.option, *option);
        } else if (source.column < 0) {
            if (input.fallback.empty())
                throw DataError{"no column '" + input.column + "'" +
                                    (input.option.empty() ? "" : " and no option '--" + input.option + "'"),
                                1, 0};
            source.constant = ReadNumber(input.fallback, input.integer);
        }
        sources.push_back(source);
    }
    return sources;
}

class TableRun {
public:
    TableRun(const TableRequest& request, const Arguments& arguments, std::string inputName, std::ostream& out)
        : request_(request),
          onError_(OnErrorOption(arguments.Value("on-error"))),
          numbers_(arguments.Has("digits") ? IntegerOption("digits", *arguments.Value("digits"), 1, 17) : 0,
                   rt::DecimalSeparator()),
          inputName_(std::move(inputName)),
          output_(out, arguments.Value("output").value_or("")),
          arguments_(arguments)
    {
    }

    // Returns the count of rows skipped.
    long Run(std::istream& in)
    {
        CsvReader reader(in);
        CsvRecord record;
        try {
            if (!reader.Next(record))
                throw DataError{"empty input: no header row", 0, 0};
            sources_ = FindInputs(request_, arguments_, record.fields);
            WriteHeader(record.fields);
            values_.resize(request_.inputs.size());
            cells_.resize(request_.outputs.size());
            while (reader.Next(record))
                Row(record);
        } catch (const CsvSyntaxError& error) {
            throw DataError{error.message, error.line, error.column};
        }
        output_.Commit();
        return skipped_;
    }

    const std::string& InputName() const { return inputName_; }

private:
    void WriteHeader(const std::vector<std::string>& header)
    {
        std::string& out = output_.Buffer();
        bool first = true;
        auto append = [&](const std::string& field) {
            if (!first)
                out += ',';
            first = false;
            AppendCsvField(out, field);
        };
        for (const std::string& field : header)
            append(field);
        for (const std::string& name : request_.outputs)
            append(name);
        if (onError_ == OnError::Mark)
            append("error");
        out += '\n';
    }

    void Row(const CsvRecord& record)
    {
        std::optional<std::string> refusal;
        long column = 0;
        for (std::size_t i = 0; i < sources_.size() && !refusal; ++i) {
            const InputSource& source = sources_[i];
            if (source.column < 0) {
                values_[i] = source.constant;
                continue;
            }
            static const std::string kMissing;
            const std::size_t c = static_cast<std::size_t>(source.column);
            const std::string& text = c < record.fields.size() ? record.fields[c] : kMissing;
            try {
                values_[i] = ReadNumber(text, request_.inputs[i].integer);
            } catch (const rt::Error& error) {
                refusal = error.what();
                column = source.column + 1;
            }
        }
        results_.clear();
        if (!refusal) {
            try {
                const RowResult result = request_.compute(values_.data(), cells_.data());
                if (result.refusal) {
                    refusal = result.refusal;
                    column = sources_[static_cast<std::size_t>(result.blamedInput)].column + 1;
                } else {
                    for (std::size_t i = 0; i < cells_.size(); ++i) {
                        results_ += ',';
                        if (!cells_[i].empty)
                            numbers_.Append(results_, cells_[i].value);
                    }
                }
            } catch (const rt::Error& error) {
                refusal = error.what();
                column = sources_[0].column + 1;
            }
        }
        if (refusal) {
            if (onError_ == OnError::Stop)
                throw DataError{*refusal, record.line, column};
            if (onError_ == OnError::Skip) {
                ++skipped_;
                return;
            }
            results_.assign(cells_.size(), ',');
        }
        std::string& out = output_.Buffer();
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            if (i > 0)
                out += ',';
            AppendCsvField(out, record.fields[i]);
        }
        out += results_;
        if (onError_ == OnError::Mark) {
            out += ',';
            if (refusal)
                AppendCsvField(out, *refusal);
        }
        out += '\n';
        output_.Flush();
    }

    const TableRequest& request_;
    OnError onError_;
    NumberCells numbers_;
    std::string inputName_;
    Output output_;
    const Arguments& arguments_;
    std::vector<InputSource> sources_;
    std::vector<long double> values_;
    std::vector<Cell> cells_;
    std::string results_;
    long skipped_ = 0;
};

std::string Place(const std::string& inputName, long line, long column)
{
    std::string place = inputName;
    if (line > 0)
        place += ":" + std::to_string(line);
    if (line > 0 && column > 0)
        place += ":" + std::to_string(column);
    return place;
}

}  // namespace

int RunTable(const TableRequest& request, const Arguments& arguments, std::istream& in, std::ostream& out,
             std::ostream& err)
{
    const DecimalScope decimal(DecimalOption(arguments.Value("decimal")));
    const std::vector<std::string>& plain = arguments.Plain();
    if (plain.size() > 1)
        throw UsageError{"more than one input file"};
    const bool fromStdin = plain.empty() || plain[0] == "-";
    const std::string inputName = fromStdin ? "<stdin>" : plain[0];
    std::ifstream file;
    if (!fromStdin) {
        file.open(plain[0], std::ios::binary);
        if (!file) {
            err << "settle: " << plain[0] << ": cannot open the file\n";
            return 1;
        }
    }
    try {
        TableRun run(request, arguments, inputName, out);
        const long skipped = run.Run(fromStdin ? in : file);
        if (skipped > 0)
            err << "settle: " << inputName << ": " << skipped << (skipped == 1 ? " row" : " rows")
                << " skipped\n";
        return 0;
    } catch (const DataError& error) {
        err << "settle: " << Place(inputName, error.line, error.column) << ": " << error.message << "\n";
    } catch (const OutputError& error) {
        err << "settle: " << error.message << "\n";
    }
    return 1;
}

}  // namespace cli
