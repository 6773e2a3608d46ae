#pragma once
// Messages of both population windows that the batch command shows too.
namespace populations {

// The windows' error for a count field that gives no particles: empty, "0",
// or a count below 1 (pasting gets a "-1" past the digits-only filter).
extern const char* const kNoCountText;  // "No particles count!"
// The sphere window's error for an empirical run without a table.
extern const char* const kNoDataText;  // "No data!"
// What a seed of the generator may be, for the messages that refuse one.
extern const char* const kSeedRangeText;  // "a whole number from 0 to 4294967295"

}  // namespace populations
