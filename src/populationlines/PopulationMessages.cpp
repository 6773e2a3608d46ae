#include "populationlines/PopulationMessages.h"

namespace populations {

const char* const kNoCountText = "No particles count!";
const char* const kNoDataText = "No data!";

}  // namespace populations
