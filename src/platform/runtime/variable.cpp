#include "runtime/variable.h"

#include <algorithm>
#include <limits>

namespace convenios {
namespace {

template <class Integer>
Integer nearest(double number) {
    using Limits = std::numeric_limits<Integer>;
    return static_cast<Integer>(std::clamp<Units>(toUnits(number, 0), Limits::min(), Limits::max()));
}

}  // namespace

std::string Variable::text() const {
    if (type_.isText()) return string();
    return type_.kind == FieldKind::Decimal ? plainNumber(as<Units>(), type_.size) : plainNumber(number());
}

double Variable::number() const {
    switch (type_.kind) {
        case FieldKind::CString:
        case FieldKind::String: return toNumber(string());
        case FieldKind::Byte: return as<Byte>();
        case FieldKind::Short: return as<Short>();
        case FieldKind::Long:
        case FieldKind::Date:
        case FieldKind::Time: return as<Long>();
        case FieldKind::Real: return as<Real>();
        case FieldKind::Decimal: return fromUnits(as<Units>(), type_.size);
        case FieldKind::RowId: return static_cast<double>(as<RowId>());
    }
    return 0;
}

Units Variable::units(int decimals) const {
    return type_.kind == FieldKind::Decimal ? rescale(as<Units>(), type_.size, decimals) : toUnits(number(), decimals);
}

void Variable::setText(std::string_view text) const {
    if (!type_.isText()) return setNumber(toNumber(text));
    if (type_.size > 0 && std::ssize(text) > type_.size) text = left(text, type_.size);
    if (type_.kind == FieldKind::String) text = clipView(text);
    if (text.empty())
        as<std::string>().clear();
    else
        as<std::string>().assign(text);
}

void Variable::setNumber(double number) const {
    switch (type_.kind) {
        case FieldKind::CString:
        case FieldKind::String: setText(plainNumber(number)); break;
        case FieldKind::Byte: as<Byte>() = nearest<Byte>(number); break;
        case FieldKind::Short: as<Short>() = nearest<Short>(number); break;
        case FieldKind::Long:
        case FieldKind::Date:
        case FieldKind::Time: as<Long>() = nearest<Long>(number); break;
        case FieldKind::Real: as<Real>() = number; break;
        case FieldKind::Decimal: as<Units>() = toUnits(number, type_.size); break;
        case FieldKind::RowId: as<RowId>() = RowId{nearest<std::int64_t>(number)}; break;
    }
}

void Variable::set(const Variable& other) const {
    if (other.type_.isText())
        setText(other.string());
    else if (type_.kind == FieldKind::Decimal)
        as<Units>() = other.units(type_.size);
    else
        setNumber(other.number());
}

}  // namespace convenios
