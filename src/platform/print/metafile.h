// Pages as placeable Windows metafiles (.wmf), whose texts are in Windows-1252.
#pragma once

#include <filesystem>
#include <string_view>

#include "print/page.h"
#include "runtime/files.h"

namespace convenios::print {

std::string toMetafile(const Page& page);
/// Reads what `toMetafile` writes. Throws FileError for anything else.
Page fromMetafile(std::string_view bytes);

/// A page is a metafile of its own or, addressed as "FILE#OFFSET+SIZE", a stretch of a spool that holds the pages of
/// a report one after the other. Each of these throws FileError.
std::string pageBytes(const std::filesystem::path& page);
Page readPage(const std::filesystem::path& page);

/// A text that `stampPage` replaces once the number of pages is known.
inline constexpr std::string_view pageStamp = "Pagina xxxxx de xxxxx";
void stampPage(const std::filesystem::path& page, int number, int count);

/// Pages written one after the other into one file, which costs far less than a file to each.
class PageSpool {
public:
    explicit PageSpool(std::filesystem::path file) : path_(std::move(file)), file_(path_) {}

    /// The address of the page. Throws FileError.
    std::filesystem::path add(std::string_view bytes);
    /// What was added can be read, and stamped, from now on. Throws FileError.
    void flush() { file_.flush(); }

private:
    std::filesystem::path path_;
    TextFile file_;
    std::uintmax_t size_ = 0;
};

}  // namespace convenios::print
