#pragma once
// Where a command's data goes.
// - Standard output ("" or "-"): written in blocks as the rows come, so a
//   pipe sees them at once and any length takes the same memory.
// - A regular file (or a new name): written to a temporary file in the same
//   folder, which replaces it only when the command has succeeded (keeping
//   the old file's mode; a file with other hard links is copied into instead,
//   so the links stay); a symbolic link is followed to its target. A run that
//   stops on an error, or is ended by a signal, leaves the old file as it was
//   and no temporary file.
// - Anything else (a FIFO, a device, /dev/stdout, a process substitution):
//   written directly, in blocks.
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
    // fileName "" or "-": standard output (out). Raises OutputError when the
    // file cannot be written (a read-only file or folder, a folder's name).
    Output(std::ostream& out, std::string fileName);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Where the data is collected before it is written.
    std::string& Buffer() { return buffer_; }
    // Writes a full buffer on; call after each record.
    void Flush()
    {
        if (buffer_.size() >= kBlockBytes)
            WriteBlock();
    }
    // Writes what is collected on where the destination streams (before the
    // input is waited for); keeps it for a file replaced at the end.
    void Drain()
    {
        if (mode_ != Mode::Replace && !buffer_.empty())
            WriteBlock();
    }
    // Delivers everything to its destination.
    void Commit();
    // Whether the data written so far has reached its destination already
    // (standard output, a FIFO, a device), so an error cannot take it back.
    bool Streams() const { return mode_ != Mode::Replace; }
    // The destination's name for messages.
    const std::string& Name() const { return shownName_; }

private:
    static constexpr std::size_t kBlockBytes = 1 << 16;
    enum class Mode { Stdout, Direct, Replace };
    void WriteBlock();
    void OpenReplacement(const std::string& target);

    std::ostream& out_;
    Mode mode_ = Mode::Stdout;
    std::string shownName_;
    std::string target_;     // Replace: the file replaced at the end
    std::string temporary_;  // Replace: where the data waits
    bool copyInto_ = false;  // Replace: the target has other hard links
    int fd_ = -1;
    std::string buffer_;
    bool committed_ = false;
};

}  // namespace cli
