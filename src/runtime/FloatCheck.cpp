#include "FloatCheck.h"

#include "Errors.h"

#include <cfenv>

namespace rt {

FloatCheck::FloatCheck() { std::feclearexcept(FE_ALL_EXCEPT); }

void FloatCheck::check() const
{
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised == 0)
        return;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (raised & FE_INVALID)
        raiseInvalidOp();
    if (raised & FE_DIVBYZERO)
        raiseZeroDivide();
    raiseOverflow();
}

}  // namespace rt
