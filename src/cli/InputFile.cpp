/*
 * Opens a command's input: standard input when there is no argument or the argument is "-", and
 * otherwise the named file. The file is checked with stat first, so a missing path or a folder is
 * reported with its escaped name instead of being read as empty.
 */
#include "cli/InputFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "cli/MessageText.h"

namespace cli {

InputFile::InputFile(const std::vector<std::string>& plain, std::istream& standardInput)
    : standardInput_(standardInput)
{
    if (plain.empty() || plain[0] == "-")
        return;
    fromStdin_ = false;
    name_ = Escaped(plain[0]);
    struct stat status {};
    if (stat(plain[0].c_str(), &status) != 0)
        throw InputError{name_ + ": " + std::strerror(errno)};
    // A folder opens as a stream that reads nothing: say what it is.
    if (S_ISDIR(status.st_mode))
        throw InputError{name_ + ": " + std::strerror(EISDIR)};
    // errno is cleared so that a failed open which sets no errno reports EACCES instead of some
    // earlier value.
    errno = 0;
    file_.open(plain[0], std::ios::binary);
    if (!file_)
        throw InputError{name_ + ": " + std::strerror(errno != 0 ? errno : EACCES)};
}

void InputFile::CheckRead() const
{
    const std::istream& stream = fromStdin_ ? standardInput_ : static_cast<const std::istream&>(file_);
    if (stream.bad())
        throw InputError{name_ + ": " + std::strerror(errno != 0 ? errno : EIO)};
}

}  // namespace cli
