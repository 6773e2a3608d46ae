/*
 * Defines the message texts shared by both population windows and the batch command.
 */
#include "populationlines/PopulationMessages.h"

namespace populations {

const char* const kNoCountText = "No particles count!";
const char* const kNoDataText = "No data!";
const char* const kSeedRangeText = "a whole number from 0 to 4294967295";

}  // namespace populations
