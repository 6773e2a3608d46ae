#pragma once
// Where a command's data goes: standard output, or a file written
// atomically (a temporary file beside it that replaces it at the end). Either
// way nothing reaches its destination before the command has succeeded, so
// a run that stops on an error leaves no half-written data behind; the data
// waits in a temporary file, not in memory, so any length fits.
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

namespace cli {

// Raised when the output cannot be written; the text names the file and reason.
struct OutputError {
    std::string message;
};

class Output {
public:
    // fileName empty: standard output (out).
    Output(std::ostream& out, std::string fileName);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Where the data is collected before Commit.
    std::string& Buffer() { return buffer_; }
    // Moves a full buffer on to the temporary file; call after each record.
    void Flush()
    {
        if (buffer_.size() >= kBufferBytes)
            Spill();
    }
    // Delivers everything to its destination.
    void Commit();

private:
    static constexpr std::size_t kBufferBytes = 1 << 20;
    void Spill();
    void Open();

    std::ostream& out_;
    std::string fileName_;
    std::string temporaryName_;
    std::FILE* spill_ = nullptr;
    std::string buffer_;
    bool committed_ = false;
};

}  // namespace cli
