// The one error the gas model raises: an operation that would yield an infinity or a NaN.
#pragma once

#include <stdexcept>

namespace kinetra {

// Stands in for a floating-point trap: thrown instead of producing a value that is not finite.
class FloatError : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit FloatError(Kind kind);

    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

}  // namespace kinetra
