#pragma once
// Reads one line of numbers separated by blanks or tabs.
#include "physics/MyTypes.h"

#include <string>

// Sets List to the numbers of Text, in order. A line without numbers leaves
// List as it was. A token that is not a number raises rt::ConvertError
// ("'<token>' is not a valid floating point value"), read with the current
// decimal separator.
void ParseNumberList(std::string Text, TDoubleDynArray& List);
