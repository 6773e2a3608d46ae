#pragma once
// The input of a command: the file named on its command line, or standard
// input without one or for "-".
#include <fstream>
#include <istream>
#include <string>
#include <vector>

namespace cli {

// Raised when the file cannot be read; the text names it and the reason.
struct InputError {
    std::string message;
};

class InputFile {
public:
    // plain: the command's plain arguments, at most one. Raises InputError.
    InputFile(const std::vector<std::string>& plain, std::istream& standardInput);
    std::istream& Stream() { return fromStdin_ ? standardInput_ : file_; }
    const std::string& Name() const { return name_; }
    // Raises InputError when reading stopped on an error, not at the end.
    void CheckRead() const;

private:
    std::istream& standardInput_;
    std::ifstream file_;
    bool fromStdin_ = true;
    std::string name_ = "<stdin>";
};

}  // namespace cli
