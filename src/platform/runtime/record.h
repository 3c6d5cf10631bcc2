// Records whose fields are declared once and known by name at run time.
//
//     struct CptRecord {
//         RECORD(CptRecord);
//         FIELD(CString<5>, CONCEPTO);
//     };
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "runtime/variable.h"

namespace convenios {

struct Field {
    std::string_view name;
    FieldType type;
    std::size_t offset = 0;

    Variable in(void* record) const { return {type, static_cast<char*>(record) + offset}; }
};

/// The fields of a record, in the order of their declaration.
using Layout = std::vector<Field>;

/// Letter case does not count. Null when there is no such field.
const Field* findField(const Layout& layout, std::string_view name);

/// A FIELD describes itself in an overload selected by its line within the record, which `layoutOf` collects.
template <int Number>
struct RecordLine {};
constexpr int maximumRecordLines = 128;

#define RECORD(Type)   \
    using Self = Type; \
    static constexpr int firstLine = __LINE__

#define FIELD(Type, name)                                                                             \
    static ::convenios::Field fieldAt(::convenios::RecordLine<__LINE__ - firstLine>) {                \
        static_assert(__LINE__ - firstLine < ::convenios::maximumRecordLines);                        \
        return {#name, ::convenios::typeOf(static_cast<const Type*>(nullptr)), offsetof(Self, name)}; \
    }                                                                                                 \
    Type name {}

template <class Record, int Line>
void appendField(Layout& layout) {
    if constexpr (requires { Record::fieldAt(RecordLine<Line>{}); })
        layout.push_back(Record::fieldAt(RecordLine<Line>{}));
}

template <class Record>
const Layout& layoutOf() {
    static const Layout layout = []<int... Lines>(std::integer_sequence<int, Lines...>) {
        Layout fields;
        (appendField<Record, Lines>(fields), ...);
        return fields;
    }
    (std::make_integer_sequence<int, maximumRecordLines>{});
    return layout;
}

/// Makes the fields of a record known as "PREFIX:FIELD". `buffer` gives the calling thread's instance.
void publishRecord(std::string_view prefix, const Layout& layout, void* (*buffer)());

/// A bound name or the label of a published field ("MLC:DPTO"), in any letter case; null when unknown.
Variable findVariable(std::string_view name);
/// The label of a published field; empty for any other variable.
std::string labelOf(const Variable& variable);

/// Gives a variable a name on this thread for as long as the binding lives.
class Binding {
public:
    Binding(std::string_view name, Variable variable);
    ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

private:
    friend Variable findVariable(std::string_view name);

    std::string name_;
    Variable variable_;
};

}  // namespace convenios
