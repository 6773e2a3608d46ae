#include "cli/Output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/MessageText.h"
#include "cli/OutputTarget.h"
#include "cli/TemporaryFile.h"

namespace cli {
namespace {

[[noreturn]] void Fail(const std::string& name, int error)
{
    throw OutputError{name + ": " + std::strerror(error)};
}

// Writes all of data to fd; false with errno set on failure.
bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies the file at fd from its start into the file at path, in place.
bool CopyInto(int fd, const std::string& path)
{
    const int to = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (to < 0)
        return false;
    char chunk[1 << 16];
    bool ok = lseek(fd, 0, SEEK_SET) == 0;
    for (ssize_t n = 0; ok && (n = read(fd, chunk, sizeof chunk)) != 0;)
        ok = n > 0 && WriteAll(to, chunk, static_cast<std::size_t>(n));
    const int error = errno;
    if (close(to) != 0 && ok)
        return false;
    errno = error;
    return ok;
}

}  // namespace

Output::Output(std::ostream& out, std::string fileName) : out_(out)
{
    buffer_.reserve(kBlockBytes + 4096);
    if (fileName.empty() || fileName == "-") {
        shownName_ = "standard output";
        return;
    }
    shownName_ = Escaped(fileName);
    // The file is looked at and opened at once, so a name that cannot be
    // written fails before any work.
    const OutputTarget target = FindOutputTarget(fileName);
    if (target.kind == OutputTarget::Direct) {
        mode_ = Mode::Direct;
        fd_ = open(target.path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0)
            Fail(shownName_, errno);
        return;
    }
    mode_ = Mode::Replace;
    target_ = target.path;
    copyInto_ = target.kind == OutputTarget::RegularFile && target.status.st_nlink > 1;
    OpenReplacement(target_);
    // The new file keeps the old one's mode and, where allowed, its owner;
    // a new file gets the usual rights of one.
    if (target.kind == OutputTarget::RegularFile) {
        fchmod(fd_, target.status.st_mode & 07777);
        if (fchown(fd_, target.status.st_uid, target.status.st_gid) != 0)
            fchmod(fd_, target.status.st_mode & 0777);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd_, 0666 & ~mask);
    }
}

void Output::OpenReplacement(const std::string& target)
{
    temporary_ = target + ".XXXXXX";
    fd_ = MakeTemporaryFile(temporary_);
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        Fail(shownName_, error);
    }
}

Output::~Output()
{
    if (fd_ >= 0)
        close(fd_);
    if (!committed_ && !temporary_.empty()) {
        unlink(temporary_.c_str());
        ForgetTemporaryFile();
    }
}

void Output::WriteBlock()
{
    if (mode_ == Mode::Stdout) {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        out_.flush();
        if (!out_)
            Fail(shownName_, errno != 0 ? errno : EIO);
    } else if (!WriteAll(fd_, buffer_.data(), buffer_.size())) {
        Fail(shownName_, errno);
    }
    buffer_.clear();
}

void Output::Commit()
{
    errno = 0;
    WriteBlock();
    if (mode_ == Mode::Stdout) {
        committed_ = true;
        return;
    }
    if (mode_ == Mode::Replace) {
        if (fsync(fd_) != 0)
            Fail(shownName_, errno);
        if (copyInto_ && !CopyInto(fd_, target_)) {
            // The old contents are gone: the complete output stays where it is.
            const int error = errno;
            ForgetTemporaryFile();
            committed_ = true;
            throw OutputError{shownName_ + ": " + std::strerror(error) + "; the output is complete in " +
                              Escaped(temporary_)};
        }
        if (!copyInto_ && rename(temporary_.c_str(), target_.c_str()) != 0)
            Fail(shownName_, errno);
        if (copyInto_)
            unlink(temporary_.c_str());
        ForgetTemporaryFile();
    }
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0 && mode_ == Mode::Direct)
        Fail(shownName_, errno);
    committed_ = true;
}

}  // namespace cli
