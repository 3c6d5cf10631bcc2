// Making any text safe to stand in a file.
#pragma once

#include <string>
#include <string_view>

namespace convenios::office {

inline const std::string xmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

/// Valid UTF-8 on one line: a control character becomes a blank, and a byte that is no character U+FFFD.
std::string printable(std::string_view text);
/// Printable, and fit for the content or a double-quoted attribute of XML or HTML.
std::string escaped(std::string_view text);

/// "-1234.5", but not "007", "+1", "1e3" or "1,000".
bool isPlainNumber(std::string_view text);

}  // namespace convenios::office
