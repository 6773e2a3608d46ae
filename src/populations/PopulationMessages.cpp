/*
 * Defines the shared text for a missing particles count.
 */
#include "populations/PopulationMessages.h"

namespace populations {

const char* const kNoCountText = "No particles count!";

}  // namespace populations
