// Expressions over bound names and field labels, compiled once and evaluated for every row:
// `UPPER(mlc:convenio) = 'C01' AND mlc:ano & mlc:mes >= glo:ano & glo:mes`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace convenios {

class Expression {
public:
    using Value = std::variant<std::string, double>;

    /// Names are resolved now, to the calling thread's variables, which must outlive the expression.
    explicit Expression(std::string_view source);

    /// False for bad syntax or an unknown name; such an expression evaluates to a blank text.
    bool valid() const { return static_cast<bool>(root_); }
    std::string text() const;
    /// Neither blank nor 0.
    bool holds() const;

private:
    std::function<Value()> root_;
};

}  // namespace convenios
