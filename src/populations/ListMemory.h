#pragma once
// Whether a list of many particles fits in the memory the machine has free,
// asked before anything is drawn.
#include <cstdint>
#include <functional>

namespace populations {

// Bytes a run takes at its peak for count lines of lineBytes characters (the
// line break included): the text being made, the list's copy of it and the
// list's index of lines.
std::uint64_t ListMemoryNeed(long long count, int lineBytes);

// The memory the machine can give without swapping, in bytes; 0 when the
// system does not say.
std::uint64_t FreeMemory();

// Replaces how FreeMemory finds out (tests); an empty probe restores the
// system's answer. Returns the previous probe.
using FreeMemoryProbe = std::function<std::uint64_t()>;
FreeMemoryProbe SetFreeMemoryProbe(FreeMemoryProbe probe);

// True when the list fits; otherwise shows an error box saying how much the
// list would need and how much is free, and returns false.
bool ListFitsInMemory(long long count, int lineBytes);

}  // namespace populations
