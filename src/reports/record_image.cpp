#include "reports/record_image.h"

#include "reports/arguments.h"
#include "ui/messages.h"

namespace convenios {
namespace {

constexpr std::size_t imageBytes = 500;

template <class Number>
std::string binary(const Variable& field) {
    const auto number = static_cast<Number>(field.number());
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

/// The forms that the layout of a new database declares, where a date is a LONG.
std::string storedForm(const Variable& field) {
    const FieldType type = field.type();
    if (type.isText()) {
        std::string bytes = toWindows1252(field.string());
        bytes.resize(type.size + (type.kind == FieldKind::CString), ' ');
        return bytes;
    }
    switch (type.kind) {
        case FieldKind::Byte: return binary<Byte>(field);
        case FieldKind::Short: return binary<Short>(field);
        case FieldKind::Real: return binary<Real>(field);
        default: return binary<Long>(field);
    }
}

/// Of several type words in the text, the one tested first here counts.
LocatedField declaredAt(std::size_t offset, std::string_view type) {
    const Arguments arguments = LeerArgumentos(type);
    const auto argument = [&](int index) {
        return static_cast<std::size_t>(std::clamp(toNumber(arguments.ARGUMENTO[index]), 0.0, 1e9));
    };
    if (mentions(type, "Short")) return {StoredType::Short, offset, sizeof(Short)};
    if (mentions(type, "Real")) return {StoredType::Real, offset, sizeof(Real)};
    if (mentions(type, "Byte")) return {StoredType::Byte, offset, sizeof(Byte)};
    if (mentions(type, "Long")) return {StoredType::Long, offset, sizeof(Long)};
    if (mentions(type, "DECIMAL"))
        return {StoredType::Decimal, offset, argument(0) / 2 + 1,
            std::to_string(argument(0)) + std::to_string(argument(1))};
    if (mentions(type, "String")) return {StoredType::String, offset, argument(0)};
    return {};
}

}  // namespace

std::string movementImage() {
    std::string image;
    for (const Field& field : MLC.definition().fields)
        if (image.size() < imageBytes) image += storedForm(field.in(&MLC.record()));
    image.resize(imageBytes, ' ');
    return image;
}

std::string LocatedField::valueIn(std::string_view image) const {
    return type ? O_TIPCAMPO(*type, digits, image.substr(std::min(offset, image.size()), bytes)) : std::string();
}

std::vector<VrhRecord> readRecordLayout(const std::string& table) {
    Rows rows =
        VRH.query("SELECT * FROM VRH WHERE UPPER(VRH.ARCHIVO) = " + FNSQLFMT(upper(trim(table))) + " ORDER BY VRH.CNS");
    if (rows.failed()) ui::stop(rows.status().errorText() + "  " + std::to_string(rows.status().code));
    std::vector<VrhRecord> layout;
    while (rows.next()) layout.push_back(VRH);
    return layout;
}

std::optional<LocatedField> UbicarCampo(const std::vector<VrhRecord>& layout, std::string_view name) {
    std::size_t offset = 0;
    for (const VrhRecord& row : layout) {
        const LocatedField field = declaredAt(offset, row.TIPO);
        if (sameText(row.CAMPO, name)) return field;
        offset += field.bytes;
    }
    return std::nullopt;
}

}  // namespace convenios
