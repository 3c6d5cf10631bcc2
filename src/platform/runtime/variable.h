// A reference to a field of any type, through which windows, reports, expressions and tables reach it.
#pragma once

#include <string>
#include <string_view>

#include "runtime/date.h"
#include "runtime/number.h"
#include "runtime/text.h"

namespace convenios {

/// The surrogate key of a table that has no unique key of its own. The database fills it.
enum class RowId : std::int64_t {};

enum class FieldKind { CString, String, Byte, Short, Long, Real, Decimal, Date, Time, RowId };

struct FieldType {
    FieldKind kind = FieldKind::CString;
    /// Characters of a text (0: unlimited), or decimals of a DECIMAL.
    int size = 0;

    bool isText() const { return kind == FieldKind::CString || kind == FieldKind::String; }
    bool isAmount() const { return kind == FieldKind::Real || kind == FieldKind::Decimal; }
};

constexpr FieldType typeOf(const std::string*) {
    return {FieldKind::CString};
}
template <std::size_t Width, bool Padded>
constexpr FieldType typeOf(const BoundedText<Width, Padded>*) {
    return {Padded ? FieldKind::String : FieldKind::CString, Width};
}
constexpr FieldType typeOf(const Byte*) {
    return {FieldKind::Byte};
}
constexpr FieldType typeOf(const Short*) {
    return {FieldKind::Short};
}
constexpr FieldType typeOf(const Long*) {
    return {FieldKind::Long};
}
constexpr FieldType typeOf(const Real*) {
    return {FieldKind::Real};
}
template <int Decimals>
constexpr FieldType typeOf(const Decimal<Decimals>*) {
    return {FieldKind::Decimal, Decimals};
}
constexpr FieldType typeOf(const Date*) {
    return {FieldKind::Date};
}
constexpr FieldType typeOf(const Time*) {
    return {FieldKind::Time};
}
constexpr FieldType typeOf(const RowId*) {
    return {FieldKind::RowId};
}

template <class T>
concept FieldValue = !std::is_const_v<T> && requires(const T* field) {
    typeOf(field);
};

/// Like a pointer, a const Variable still writes to its field. Dates and times count as their numbers.
class Variable {
public:
    Variable() = default;
    Variable(FieldType type, void* address) : type_(type), address_(address) {}
    template <FieldValue T>
    Variable(T& field) : type_(typeOf(&field)), address_(&field) {}

    explicit operator bool() const { return address_ != nullptr; }
    FieldType type() const { return type_; }
    const void* address() const { return address_; }

    /// The text of a text field, without a copy.
    const std::string& string() const { return as<std::string>(); }
    std::string text() const;
    double number() const;
    /// The number in units of 10^-decimals; exact for a DECIMAL.
    Units units(int decimals) const;
    /// Blank or 0.
    bool empty() const { return type_.isText() ? isBlank(string()) : number() == 0; }

    void setText(std::string_view text) const;
    void setNumber(double number) const;
    /// Copies the value of another field, converting it if the types differ.
    void set(const Variable& other) const;

private:
    template <class T>
    T& as() const {
        return *static_cast<T*>(address_);
    }

    FieldType type_;
    void* address_ = nullptr;
};

}  // namespace convenios
