// Pages as placeable Windows metafiles (.wmf), whose texts are in Windows-1252.
#pragma once

#include <filesystem>
#include <string_view>

#include "print/page.h"

namespace convenios::print {

std::string toMetafile(const Page& page);
/// Reads what `toMetafile` writes. Throws FileError for anything else.
Page fromMetafile(std::string_view bytes);
Page readPage(const std::filesystem::path& file);

/// A text that `stampPage` replaces once the number of pages is known.
inline constexpr std::string_view pageStamp = "Pagina xxxxx de xxxxx";
void stampPage(const std::filesystem::path& file, int number, int count);

}  // namespace convenios::print
