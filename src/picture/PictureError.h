#pragma once
// Why a picture file could not be read; the loader puts the file's name in
// front of the reason.
#include <stdexcept>

namespace picture {

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace picture
