#include "cli/TableCommand.h"

#include <deque>
#include <optional>
#include <ostream>

#include "cli/BlockPipeline.h"
#include "cli/Csv.h"
#include "cli/DecimalScope.h"
#include "cli/InputFile.h"
#include "cli/MessageText.h"
#include "cli/Output.h"
#include "cli/TableHeader.h"
#include "cli/TableRows.h"
#include "runtime/NumberText.h"

namespace cli {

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
    static const std::set<std::string> options{"output", "digits", "on-error", "decimal", "separator", "threads"};
    return options;
}

namespace {

OnError OnErrorOption(const std::optional<std::string>& text)
{
    if (!text || *text == "stop")
        return OnError::Stop;
    if (*text == "skip")
        return OnError::Skip;
    if (*text == "mark")
        return OnError::Mark;
    throw UsageError{"option '--on-error' takes stop, skip or mark, not '" + ShownField(*text) + "'"};
}

int ThreadsOption(const std::optional<std::string>& text)
{
    return text ? IntegerOption("threads", *text, 1, 1024) : DefaultThreads();
}

class TableRun {
public:
    // The options are read in this order, so the first mistake is the one
    // reported, and the output is opened last.
    TableRun(const TableRequest& request, const Arguments& arguments, std::ostream& out)
        : request_(request),
          arguments_(arguments),
          onError_(OnErrorOption(arguments.Value("on-error"))),
          separatorOption_(SeparatorOption(arguments.Value("separator"))),
          digits_(arguments.Has("digits") ? IntegerOption("digits", *arguments.Value("digits"), 1, 17) : 0),
          threads_(ThreadsOption(arguments.Value("threads"))),
          output_(out, arguments.Value("output").value_or(""))
    {
        settings_.request = &request;
        settings_.arguments = &arguments;
        settings_.onError = onError_;
        settings_.digits = digits_;
    }

    // Returns the count of rows skipped.
    long Run(std::istream& in)
    {
        CsvReader reader(in);
        std::optional<BlockPipeline> blocks;
        // Rows computed are passed on before the input is waited for.
        reader.SetBeforeWait([&] {
            if (!blocks)
                return;
            blocks->Finish();
            output_.Drain();
        });
        std::string text;
        long line = 0;
        try {
            if (!reader.NextText(text, line))
                throw DataError{"empty input: no header row", 0, 0};
            settings_.separator = HeaderSeparator(text, separatorOption_, request_.inputs);
            reader.SetSeparator(settings_.separator);
            Header(text, line);
            inRows_ = true;
            StartBlocks(blocks);
            try {
                while (reader.NextText(text, line)) {
                    RowBlock& block = blocks->Filling();
                    block.Add(text, line);
                    if (block.Full())
                        blocks->Submit();
                }
            } catch (const CsvSyntaxError&) {
                // A row before the record that cannot be read may end the run first.
                blocks->Finish();
                throw;
            }
            blocks->Finish();
        } catch (const CsvSyntaxError& error) {
            Stop();
            throw DataError{error.message, error.line, error.column};
        } catch (const DataError&) {
            Stop();
            throw;
        }
        output_.Commit();
        return skipped_;
    }

    const Output& Destination() const { return output_; }
    long RowsWritten() const { return written_; }

private:
    // A run stopped in its rows delivers the rows before where it streams.
    void Stop()
    {
        if (inRows_ && output_.Streams())
            output_.Commit();
    }

    void Header(const std::string& text, long line)
    {
        const char separator = settings_.separator;
        std::vector<std::string> fields;
        SplitCsvRecord(text, separator, line, CsvLimits{}, fields);
        settings_.sources = FindInputs(request_, arguments_, fields, line);
        std::vector<std::string> results = request_.outputs;
        if (settings_.onError == OnError::Mark)
            results.push_back("error");
        RefuseResultNames(fields, results, line);
        settings_.headerFields = fields.size();
        settings_.decimal = rt::DecimalSeparator();
        std::string& out = output_.Buffer();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += separator;
            AppendCsvField(out, fields[i], separator);
        }
        for (const std::string& name : results) {
            out += separator;
            out += name;
        }
        out += '\n';
    }

    void StartBlocks(std::optional<BlockPipeline>& blocks)
    {
        for (int i = 0; i < threads_; ++i)
            rows_.emplace_back(settings_);
        blocks.emplace(
            threads_, [this](RowBlock& block, int worker) { rows_[static_cast<std::size_t>(worker)].Compute(block); },
            [this](RowBlock& block) { Write(block); });
    }

    // A block's rows go out as a run writing them one by one does, its
    // buffer written on after the row that fills it (taking the rows up to
    // that one in one piece); then what ended the run there, if anything, is
    // raised.
    void Write(const RowBlock& block)
    {
        std::size_t start = 0;
        std::size_t end = 0;
        for (const std::size_t rowEnd : block.outEnds) {
            if (rowEnd == end)
                continue;  // skipped
            ++written_;
            end = rowEnd;
            if (end - start >= output_.Room()) {
                output_.Buffer().append(block.out, start, end - start);
                output_.Flush();
                start = end;
            }
        }
        output_.Buffer().append(block.out, start, end - start);
        skipped_ += block.skipped;
        if (block.stop)
            std::rethrow_exception(block.stop);
    }

    const TableRequest& request_;
    const Arguments& arguments_;
    OnError onError_;
    std::optional<char> separatorOption_;
    int digits_;
    int threads_;
    Output output_;
    RowSettings settings_;
    std::deque<TableRows> rows_;
    long skipped_ = 0;
    long written_ = 0;
    bool inRows_ = false;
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
    try {
        InputFile input(plain, in);
        TableRun run(request, arguments, out);
        try {
            const long skipped = run.Run(input.Stream());
            input.CheckRead();
            if (skipped > 0)
                err << "settle: " << input.Name() << ": " << skipped << (skipped == 1 ? " row" : " rows")
                    << " skipped\n";
            return 0;
        } catch (const DataError& error) {
            err << "settle: " << Place(input.Name(), error.line, error.column) << ": " << error.message << "\n";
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
    return 1;
}

}  // namespace cli
