#include "FloatCheck.h"

#include "Errors.h"

#include <cfenv>

namespace rt {

// Only the three error flags are ever tested, and testing them is far cheaper
// than clearing them, so they are cleared only when one is set: the hot loops
// that make a computation per grain then pay for a test, not for a clear.
FloatCheck::FloatCheck()
{
    if (RaisedErrorFlags() != 0)
        std::feclearexcept(FE_ALL_EXCEPT);
}

void FloatCheck::check() const
{
    const int raised = RaisedErrorFlags();
    if (raised == 0)
        return;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (raised & FE_INVALID)
        raiseInvalidOp();
    if (raised & FE_DIVBYZERO)
        raiseZeroDivide();
    raiseOverflow();
}

void ClearErrorFlags()
{
    if (ErrorFlagRaised())
        std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace rt
