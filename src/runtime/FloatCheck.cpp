#include "FloatCheck.h"

#include "Errors.h"

#include <cfenv>

namespace rt {

namespace {
constexpr int kErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

// Only the three error flags are ever tested, and testing them is far cheaper
// than clearing them, so they are cleared only when one is set: the hot loops
// that make a computation per grain then pay for a test, not for a clear.
FloatCheck::FloatCheck()
{
    if (std::fetestexcept(kErrorFlags) != 0)
        std::feclearexcept(FE_ALL_EXCEPT);
}

void FloatCheck::check() const
{
    const int raised = std::fetestexcept(kErrorFlags);
    if (raised == 0)
        return;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (raised & FE_INVALID)
        raiseInvalidOp();
    if (raised & FE_DIVBYZERO)
        raiseZeroDivide();
    raiseOverflow();
}

bool ErrorFlagRaised() { return std::fetestexcept(kErrorFlags) != 0; }

void ClearErrorFlags()
{
    if (ErrorFlagRaised())
        std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace rt
