// libFuzzer harness of settle's CSV reader: records split with each
// separator under small limits, their fields shown as messages show them,
// and the whole table run through 'settle shape' in-process.
#include "cli/Csv.h"
#include "cli/MessageText.h"
#include "cli/Settle.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char separator : {',', ';', '\t'}) {
        std::istringstream in(text);
        cli::CsvReader reader(in, separator, cli::CsvLimits{4096, 64});
        cli::CsvRecord record;
        long line = 0;
        try {
            while (reader.Next(record)) {
                if (record.line < line || record.fields.empty() || record.fields.size() > 64)
                    __builtin_trap();
                line = record.line;
                for (const std::string& field : record.fields)
                    // At most 40 characters, each escaped to at most 8 bytes (a C1 control).
                    if (cli::ShownField(field).size() > 8 * 40 + 3)
                        __builtin_trap();
            }
        } catch (const cli::CsvSyntaxError&) {
        }
    }
    std::istringstream in(text);
    std::ostringstream out, err;
    cli::RunSettle({"shape", "--on-error", "mark"}, in, out, err);
    return 0;
}
