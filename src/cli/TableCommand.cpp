/*
 * Runs a table subcommand in one pass over its input. RunTable sets the decimal separator for the
 * whole call, opens the single input file or standard input, and drives a TableRun. TableRun reads
 * the header, chooses the field separator, finds each input's column or option, and writes the
 * header with the result columns appended. It then reads, computes and writes each record in turn.
 * A refused row stops the run, is skipped or is marked as --on-error says; a stop becomes a
 * DataError that RunTable reports with its place and exit status 1.
 */
#include "cli/TableCommand.h"

#include <limits>
#include <ostream>

#include "cli/Csv.h"
#include "cli/DecimalScope.h"
#include "cli/InputFile.h"
#include "cli/MessageText.h"
#include "cli/NumberCells.h"
#include "cli/Output.h"
#include "cli/TableHeader.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace cli {

// An absent option and '.' both give '.'; any other text than ',' is a usage error that quotes the
// value.
char DecimalOption(const std::optional<std::string>& text)
{
    if (!text || *text == ".")
        return '.';
    if (*text == ",")
        return ',';
    throw UsageError{"option '--decimal' takes '.' or ',', not '" + ShownField(*text) + "'"};
}

const std::set<std::string>& TableOptions()
{
    // Built once, on the first call, and shared by every later call.
    static const std::set<std::string> options{"output", "digits", "on-error", "decimal", "separator"};
    return options;
}

namespace {

OnError OnErrorOption(const std::optional<std::string>& text)
{
    // Without --on-error the run stops at the first refused row.
    if (!text || *text == "stop")
        return OnError::Stop;
    if (*text == "skip")
        return OnError::Skip;
    if (*text == "mark")
        return OnError::Mark;
    throw UsageError{"option '--on-error' takes stop, skip or mark, not '" + ShownField(*text) + "'"};
}

// A cell's number; the message of a cell that is none shows the cell cut
// and escaped.
long double ReadCell(const std::string& text, const InputColumn& input)
{
    // With blankAllowed, a cell that is empty or holds only spaces and tabs reads as NaN, and the
    // computation judges it.
    if (input.blankAllowed && text.find_first_not_of(" \t") == std::string::npos)
        return std::numeric_limits<long double>::quiet_NaN();
    try {
        return input.integer ? rt::StrToInt(text) : rt::StrToFloat(text);
    } catch (const rt::Error&) {
        // A failed conversion is rethrown with a message built from the cell's text; the wording
        // depends on whether the input is an integer or a real.
        throw rt::ConvertError(input.integer ? NotAnIntegerMessage(text) : NotARealMessage(text));
    }
}

// One run over one input: it holds the options parsed once, the state fixed by the header, and the
// buffers reused for every row.
class TableRun {
public:
    // Members are built in declaration order, so a bad --on-error, --separator or --digits throws
    // UsageError before any input is read; digits_ 0 means the shortest text that reads back to
    // the same number.
    TableRun(const TableRequest& request, const Arguments& arguments, std::ostream& out)
        : request_(request),
          arguments_(arguments),
          onError_(OnErrorOption(arguments.Value("on-error"))),
          separatorOption_(SeparatorOption(arguments.Value("separator"))),
          digits_(arguments.Has("digits") ? IntegerOption("digits", *arguments.Value("digits"), 1, 17) : 0),
          output_(out, arguments.Value("output").value_or(""))
    {
    }

    // Returns the count of rows skipped.
    long Run(std::istream& in)
    {
        CsvReader reader(in);
        // Once rows have started, the buffered output is drained whenever the reader is about to
        // wait for more input.
        reader.SetBeforeWait([this] {
            if (inRows_)
                output_.Drain();
        });
        CsvRecord record;
        std::string headerText;
        try {
            // The header is read as raw text so that its separator can be chosen before it is
            // split.
            if (!reader.NextText(headerText, record.line))
                throw DataError{"empty input: no header row", 0, 0};
            separator_ = HeaderSeparator(headerText, separatorOption_, request_.inputs);
            // Every later record is split with the separator that the header chose.
            reader.SetSeparator(separator_);
            SplitCsvRecord(headerText, separator_, record.line, CsvLimits{}, record.fields);
            Header(record);
            // Set only after the header is buffered, so Stop delivers nothing for a failure in the
            // header.
            inRows_ = true;
            while (reader.Next(record))
                Row(record);
        } catch (const CsvSyntaxError& error) {
            Stop();
            // CSV syntax errors become DataErrors at the same line and column, for RunTable to
            // report.
            throw DataError{error.message, error.line, error.column};
        } catch (const DataError&) {
            // A UsageError raised by Compute is not caught here and passes on without Stop.
            Stop();
            throw;
        }
        // Reached only when every record was read without a stop.
        output_.Commit();
        return skipped_;
    }

    const Output& Destination() const { return output_; }
    long RowsWritten() const { return written_; }
    bool InRows() const { return inRows_; }

private:
    // A run stopped in its rows delivers the rows before where it streams.
    void Stop()
    {
        // Only a streaming destination gets the rows before the stop; a file destination is not
        // committed, as the help says.
        if (inRows_ && output_.Streams())
            output_.Commit();
    }

    void Header(const CsvRecord& header)
    {
        sources_ = FindInputs(request_, arguments_, header.fields, header.line);
        std::vector<std::string> results = request_.outputs;
        // The 'error' column exists only under --on-error mark, and it is checked against the
        // header like any result name.
        if (onError_ == OnError::Mark)
            results.push_back("error");
        RefuseResultNames(header.fields, results, header.line);
        headerFields_ = header.fields.size();
        // Built here because the separator is known only now; rt::DecimalSeparator() gives the
        // separator that RunTable's DecimalScope set.
        numbers_.emplace(digits_, rt::DecimalSeparator(), separator_);
        values_.resize(request_.inputs.size());
        cells_.resize(request_.outputs.size());
        std::string& out = output_.Buffer();
        // Header fields are escaped again for the chosen separator; the result names after them
        // are appended as they are.
        AppendFields(out, header.fields);
        for (const std::string& name : results) {
            out += separator_;
            out += name;
        }
        out += '\n';
    }

    void AppendFields(std::string& out, const std::vector<std::string>& fields) const
    {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += separator_;
            // Each field is quoted by AppendCsvField as the separator requires; separators go only
            // between fields.
            AppendCsvField(out, fields[i], separator_);
        }
    }

    // The row's results into results_; or its refusal and the input blamed.
    std::optional<std::string> Compute(const CsvRecord& record, long& column)
    {
        // values_ is filled in the order of request_.inputs, from the option or fallback constant
        // or by parsing the row's cell.
        for (std::size_t i = 0; i < sources_.size(); ++i) {
            const InputSource& source = sources_[i];
            if (source.column < 0) {
                values_[i] = source.constant;
                continue;
            }
            try {
                values_[i] = ReadCell(record.fields[static_cast<std::size_t>(source.column)], request_.inputs[i]);
            } catch (const rt::Error& error) {
                // Columns are reported 1-based: a cell at index 2 is column 3.
                column = source.column + 1;
                return error.what();
            }
        }
        results_.clear();
        RowResult result;
        try {
            // compute fills cells_; a refusal leaves them unused and no result text is built.
            result = request_.compute(values_.data(), cells_.data());
            if (!result.refusal)
                for (std::size_t i = 0; i < cells_.size(); ++i) {
                    // A separator comes before every result cell, so results_ follows the record's
                    // last field; outputs 1.5 and empty give ",1.5,".
                    results_ += separator_;
                    if (!cells_[i].empty)
                        numbers_->Append(results_, cells_[i].value);
                }
        } catch (const rt::Error& error) {
            // A throwing compute leaves result's blamedInput at its default of 0.
            result.refusal = error.what();
        }
        if (result.refusal) {
            const InputSource& blamed = sources_[static_cast<std::size_t>(result.blamedInput)];
            // A value the physics refuses that came from an option is a
            // mistake in that option, whatever row shows it first.
            if (blamed.fromOption) {
                const InputColumn& input = request_.inputs[static_cast<std::size_t>(result.blamedInput)];
                // A refused option value ends the run as a usage error under any --on-error mode.
                throw UsageError{"option '--" + input.option + "' " +
                                 ShownField(*arguments_.Value(input.option)) + ": " + *result.refusal};
            }
            // The refusal is placed at the blamed input's column, 1-based.
            column = blamed.column + 1;
        }
        return result.refusal;
    }

    void Row(CsvRecord& record)
    {
        long column = 0;
        std::optional<std::string> refusal;
        // A row whose field count differs from the header's is refused before any cell is read,
        // with column 0.
        if (record.fields.size() != headerFields_) {
            refusal = "line " + std::to_string(record.line) + " has " + std::to_string(record.fields.size()) +
                      " fields, the header " + std::to_string(headerFields_);
            // Marked, the row keeps the header's columns.
            record.fields.resize(headerFields_);
        } else {
            refusal = Compute(record, column);
        }
        if (refusal) {
            if (onError_ == OnError::Stop)
                throw DataError{*refusal, record.line, column};
            if (onError_ == OnError::Skip) {
                ++skipped_;
                return;
            }
            // A marked refusal gets one empty cell per output: three outputs give ",,,".
            results_.assign(cells_.size(), separator_);
        }
        std::string& out = output_.Buffer();
        AppendFields(out, record.fields);
        out += results_;
        // Under mark every row carries the error column, left empty when the row was not refused.
        if (onError_ == OnError::Mark) {
            out += separator_;
            if (refusal)
                AppendCsvField(out, *refusal, separator_);
        }
        out += '\n';
        ++written_;
        // Called after each written row, so output goes out as the rows come.
        output_.Flush();
    }

    const TableRequest& request_;
    const Arguments& arguments_;
    OnError onError_;
    std::optional<char> separatorOption_;
    int digits_;
    Output output_;
    // ',' until Header replaces it with the chosen separator.
    char separator_ = ',';
    // Empty until Header builds it with the run's digits, decimal and field separator.
    std::optional<NumberCells> numbers_;
    std::size_t headerFields_ = 0;
    std::vector<InputSource> sources_;
    std::vector<long double> values_;
    std::vector<Cell> cells_;
    std::string results_;
    long skipped_ = 0;
    long written_ = 0;
    // True from the first data row on; it tells Stop and the before-wait callback that rows may be
    // pending.
    bool inRows_ = false;
};

// The line is added only when above 0, and the column only with a line: ("in.csv", 12, 3) gives
// "in.csv:12:3" and ("in.csv", 0, 5) gives "in.csv".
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
    // Held for the whole call, so every cell read and every number written uses the chosen decimal
    // separator.
    const DecimalScope decimal(DecimalOption(arguments.Value("decimal")));
    const std::vector<std::string>& plain = arguments.Plain();
    // Checked before any file is opened; the UsageError goes to the caller.
    if (plain.size() > 1)
        throw UsageError{"more than one input file"};
    try {
        InputFile input(plain, in);
        TableRun run(request, arguments, out);
        try {
            const long skipped = run.Run(input.Stream());
            // Checked after the run, so a read failure that ended the records early is still
            // reported.
            input.CheckRead();
            if (skipped > 0)
                err << "settle: " << input.Name() << ": " << skipped << (skipped == 1 ? " row" : " rows")
                    << " skipped\n";
            return 0;
        } catch (const DataError& error) {
            err << "settle: " << Place(input.Name(), error.line, error.column) << ": " << error.message << "\n";
            // When rows already reached a streaming destination, a second line tells how many of
            // them precede the stop.
            if (run.RowsWritten() > 0 && run.Destination().Streams())
                err << "settle: stopped at line " << error.line << "; " << run.RowsWritten()
                    << (run.RowsWritten() == 1 ? " row" : " rows") << " before it written to "
                    << run.Destination().Name() << "\n";
        }
    } catch (const InputError& error) {
        err << "settle: " << error.message << "\n";
    } catch (const OutputError& error) {
        err << "settle: " << error.message << "\n";
    }
    // Every path that does not return 0 above ends here with status 1.
    return 1;
}

}  // namespace cli
