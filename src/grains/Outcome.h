#pragma once
// A result or the message the main window would show instead of it.
#include <optional>
#include <string>

#include "runtime/Errors.h"

namespace grains {

template <typename T>
struct Outcome {
    std::optional<T> value;
    std::string message;  // set when there is no value

    bool ok() const { return value.has_value(); }
};

template <typename T>
Outcome<T> Refused(std::string message)
{
    return Outcome<T>{std::nullopt, std::move(message)};
}

// Runs compute() and turns a runtime error (a conversion or arithmetic error,
// whose text the window's standard error box shows) into its message.
template <typename T, typename Compute>
Outcome<T> Attempt(Compute compute)
{
    try {
        return compute();
    } catch (const rt::Error& error) {
        return Refused<T>(error.what());
    }
}

}  // namespace grains
