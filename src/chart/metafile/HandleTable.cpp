#include "chart/metafile/HandleTable.h"

#include <stdexcept>

namespace metafile {

int HandleTable::allocate()
{
    for (std::size_t i = 0; i < used_.size(); ++i) {
        if (!used_[i]) {
            used_[i] = true;
            return first_ + int(i);
        }
    }
    used_.push_back(true);
    return first_ + int(used_.size()) - 1;
}

void HandleTable::release(int handle)
{
    if (!isLive(handle))
        throw std::logic_error("metafile: deleting an object that does not exist");
    used_[std::size_t(handle - first_)] = false;
}

bool HandleTable::isLive(int handle) const
{
    const int i = handle - first_;
    return i >= 0 && i < int(used_.size()) && used_[std::size_t(i)];
}

}  // namespace metafile
