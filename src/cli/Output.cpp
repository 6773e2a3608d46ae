#include "cli/Output.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {
namespace {

[[noreturn]] void Fail(const std::string& name, int error)
{
    throw OutputError{name + ": " + std::strerror(error)};
}

}  // namespace

Output::Output(std::ostream& out, std::string fileName) : out_(out), fileName_(std::move(fileName))
{
    buffer_.reserve(kBufferBytes + 4096);
    // A file is opened at once, so a name that cannot be written fails before any work.
    if (!fileName_.empty())
        Open();
}

Output::~Output()
{
    if (spill_ != nullptr)
        std::fclose(spill_);
    if (!committed_ && !temporaryName_.empty())
        std::remove(temporaryName_.c_str());
}

void Output::Open()
{
    if (!fileName_.empty()) {
        std::string pattern = fileName_ + ".XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0)
            Fail(fileName_, errno);
        temporaryName_ = pattern;
        // mkstemp makes the file private; the result gets a new file's usual rights.
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
        spill_ = fdopen(fd, "w+b");
    } else {
        spill_ = std::tmpfile();
    }
    if (spill_ == nullptr)
        Fail(fileName_.empty() ? "temporary file" : fileName_, errno);
}

void Output::Spill()
{
    if (spill_ == nullptr)
        Open();
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), spill_) != buffer_.size())
        Fail(fileName_.empty() ? "temporary file" : fileName_, errno);
    buffer_.clear();
}

void Output::Commit()
{
    if (!fileName_.empty()) {
        Spill();
        if (std::fflush(spill_) != 0)
            Fail(fileName_, errno);
        std::fclose(spill_);
        spill_ = nullptr;
        if (std::rename(temporaryName_.c_str(), fileName_.c_str()) != 0)
            Fail(fileName_, errno);
        committed_ = true;
        return;
    }
    if (spill_ != nullptr) {
        std::rewind(spill_);
        char chunk[1 << 16];
        std::size_t n = 0;
        while ((n = std::fread(chunk, 1, sizeof chunk, spill_)) > 0)
            out_.write(chunk, static_cast<std::streamsize>(n));
    }
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    out_.flush();
    buffer_.clear();
    committed_ = true;
    if (!out_)
        throw OutputError{"standard output: write error"};
}

}  // namespace cli
