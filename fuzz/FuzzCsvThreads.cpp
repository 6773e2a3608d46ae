// libFuzzer harness of settle's rows on several threads: the input's body
// repeated over a few blocks of rows, run through 'settle shape' on one
// thread and on three in each error mode; the output, the messages and the
// exit status must be the same.
#include "cli/Settle.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

struct Run {
    int status;
    std::string out, err;
};

Run Settle(const std::string& text, const char* onError, const char* threads)
{
    std::istringstream in(text);
    std::ostringstream out, err;
    const int status = cli::RunSettle({"shape", "--on-error", onError, "--threads", threads}, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t bodyStart = text.find('\n');
    if (bodyStart == std::string::npos || bodyStart + 1 == text.size())
        return 0;
    const std::string body = text.substr(bodyStart + 1);
    // Past three blocks of 2048 rows, or 1 MB.
    for (std::size_t lines = 0; lines < 7000 && text.size() < (1u << 20);) {
        text += body;
        for (char c : body)
            lines += c == '\n';
        lines += 1;
    }
    for (const char* onError : {"stop", "skip", "mark"}) {
        const Run one = Settle(text, onError, "1");
        const Run three = Settle(text, onError, "3");
        if (one.status != three.status || one.out != three.out || one.err != three.err)
            __builtin_trap();
    }
    return 0;
}
