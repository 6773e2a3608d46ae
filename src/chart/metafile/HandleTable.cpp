/*
 * Numbers metafile object slots from the first index: allocate reuses the lowest freed slot before
 * growing the table. release frees a live slot and throws std::logic_error for any handle that is
 * not live. isLive checks the range and whether the slot is in use.
 */
#include "chart/metafile/HandleTable.h"

#include <stdexcept>

namespace metafile {

int HandleTable::allocate()
{
    if (!free_.empty()) {
        const int i = free_.top();
        free_.pop();
        used_[std::size_t(i)] = true;
        return first_ + i;
    }
    used_.push_back(true);
    return first_ + int(used_.size()) - 1;
}

void HandleTable::release(int handle)
{
    if (!isLive(handle))
        throw std::logic_error("metafile: deleting an object that does not exist");
    used_[std::size_t(handle - first_)] = false;
    free_.push(handle - first_);
}

bool HandleTable::isLive(int handle) const
{
    const int i = handle - first_;
    return i >= 0 && i < int(used_.size()) && used_[std::size_t(i)];
}

}  // namespace metafile
