#include "NumberList.h"

#include "CheckedMath.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <cstddef>

void ParseNumberList(std::string Text, TDoubleDynArray& List)
{
    std::replace(Text.begin(), Text.end(), '\t', ' ');
    std::size_t n = 0;
    std::size_t pos = 0;
    while (pos < Text.size()) {
        pos = Text.find_first_not_of(' ', pos);
        if (pos == std::string::npos)
            break;
        std::size_t end = Text.find(' ', pos);
        if (end == std::string::npos)
            end = Text.size();
        // Resizing to the count read so far drops older entries: five old ones and two numbers
        // leave two.
        List.resize(n + 1);
        List[n] = physics::ToDouble(rt::StrToFloat(Text.substr(pos, end - pos)));
        ++n;
        pos = end;
    }
}
