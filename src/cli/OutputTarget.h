#pragma once
// What a path given to --output stands for, found before anything is written.
#include <string>
#include <sys/stat.h>

namespace cli {

struct OutputTarget {
    enum Kind { NewFile, RegularFile, Direct } kind = NewFile;
    std::string path;  // symbolic links followed
    struct stat status {};  // of an existing file
};

// Follows symbolic links; refuses a folder, a read-only file or a folder one
// cannot write in, with the reason. Raises OutputError.
OutputTarget FindOutputTarget(const std::string& name);

}  // namespace cli
