/*
 * Works out what an --output name stands for before anything is written. Symbolic links are
 * followed one at a time, up to 40 hops. Paths under /dev/ and /proc/, and existing files that are
 * not regular, are marked Direct. A regular or not-yet-existing file needs a writable file and a
 * writable, searchable folder, because its replacement is created beside it and renamed over it.
 * Each refusal raises OutputError with the escaped name as the user gave it.
 */
#include "cli/OutputTarget.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

#include "cli/MessageText.h"
#include "cli/Output.h"

namespace cli {
namespace {

[[noreturn]] void Fail(const std::string& name, const std::string& reason)
{
    throw OutputError{Escaped(name) + ": " + reason};
}

std::string Folder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // A name without a slash lies in the current folder, "/x" has the root as its folder, and
    // "a/b/c" gives "a/b".
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The kernel's own files (/dev/stdout, /proc/self/fd/N) are written as they
// are, whatever they lead to.
bool IsSystemPath(const std::string& path)
{
    return path.rfind("/dev/", 0) == 0 || path.rfind("/proc/", 0) == 0;
}

bool NoWriteBits(const struct stat& status) { return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

}  // namespace

OutputTarget FindOutputTarget(const std::string& name)
{
    OutputTarget target;
    target.path = name;
    // Symbolic links followed one by one, so a link to a name not yet made
    // makes that file.
    for (int hops = 0;; ++hops) {
        if (IsSystemPath(target.path)) {
            target.kind = OutputTarget::Direct;
            if (stat(target.path.c_str(), &target.status) != 0)
                Fail(name, std::strerror(errno));
            return target;
        }
        struct stat link {};
        if (lstat(target.path.c_str(), &link) != 0) {
            if (errno != ENOENT)
                Fail(name, std::strerror(errno));
            target.kind = OutputTarget::NewFile;
            break;
        }
        if (!S_ISLNK(link.st_mode)) {
            target.status = link;
            target.kind = S_ISREG(link.st_mode) ? OutputTarget::RegularFile : OutputTarget::Direct;
            break;
        }
        if (hops == 40)
            Fail(name, std::strerror(ELOOP));
        // The text's length comes from readlink's result, which adds no terminator.
        char buffer[PATH_MAX];
        const ssize_t length = readlink(target.path.c_str(), buffer, sizeof buffer - 1);
        if (length < 0)
            Fail(name, std::strerror(errno));
        const std::string to(buffer, static_cast<std::size_t>(length));
        // A relative link target is resolved against the link's own folder: a link "out/a" that
        // points to "b" leads to "out/b".
        target.path = to.front() == '/' ? to : Folder(target.path) + "/" + to;
    }
    if (target.kind == OutputTarget::Direct) {
        if (S_ISDIR(target.status.st_mode))
            Fail(name, std::strerror(EISDIR));
        return target;
    }
    // The mode bits are tested apart from access, because a privileged user passes access even on
    // a file with no write bits.
    if (target.kind == OutputTarget::RegularFile && NoWriteBits(target.status))
        Fail(name, "the file is read-only");
    if (target.kind == OutputTarget::RegularFile && access(target.path.c_str(), W_OK) != 0)
        Fail(name, std::strerror(errno));
    const std::string folder = Folder(target.path);
    struct stat folderStatus {};
    if (stat(folder.c_str(), &folderStatus) != 0)
        Fail(name, std::strerror(errno));
    // The file is written beside itself and renamed: its folder must be writable.
    if (NoWriteBits(folderStatus))
        Fail(name, "the folder " + folder + " is read-only");
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        Fail(name, "the folder " + folder + ": " + std::strerror(errno));
    return target;
}

}  // namespace cli
