#pragma once
// Object slots of a metafile: a new object takes the lowest free slot (as
// standard-metafile players number them), a deleted one frees its slot.
// Both formats' headers state how many slots a player must provide.
#include <functional>
#include <queue>
#include <vector>

namespace metafile {

class HandleTable {
public:
    // `firstIndex`: 1 for enhanced metafiles (slot 0 is the metafile itself),
    // 0 for standard metafiles.
    explicit HandleTable(int firstIndex) : first_(firstIndex) {}

    int allocate();
    void release(int handle);
    bool isLive(int handle) const;
    // The slots needed to play the file: highest index ever used + 1.
    int slotsNeeded() const { return first_ + int(used_.size()); }

private:
    int first_;
    std::vector<bool> used_;
    // Freed slot numbers, lowest on top.
    std::priority_queue<int, std::vector<int>, std::greater<int>> free_;
};

}  // namespace metafile
