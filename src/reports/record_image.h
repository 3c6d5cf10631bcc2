// A movement row as packed bytes, and the fields that the layouts in VRH find in them.
#pragma once

#include <optional>

#include "data/tables.h"
#include "suite/support.h"

namespace convenios {

/// The first 500 bytes of the row in MLC: its fields without gaps, texts in Windows-1252 and padded with blanks.
std::string movementImage();

struct LocatedField {
    /// Nothing for a declared type that is not recognised.
    std::optional<StoredType> type;
    std::size_t offset = 0, bytes = 0;
    /// The digits and then the decimals of a DECIMAL.
    std::string digits = "00";

    bool isNumber() const { return type && type != StoredType::String; }
    /// From as many of its bytes as the image holds; empty without a type.
    std::string valueIn(std::string_view image) const;
};

/// A table's layout, in record order; the table is named in any letter case. A rejected statement stops, and gives an
/// empty one.
std::vector<VrhRecord> readRecordLayout(const std::string& table);
/// The field of that name, in any letter case.
std::optional<LocatedField> UbicarCampo(const std::vector<VrhRecord>& layout, std::string_view name);

}  // namespace convenios
