// The zip archive of parts that an .xlsx or a .docx is.
#pragma once

#include <list>
#include <vector>

#include "office/packed_part.h"
#include "runtime/files.h"

namespace convenios::office {

/// The file is not what it should be. The text says how, and whoever catches it names the file.
class DamagedPackage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// All the work is done on a copy; the file is untouched until `save`.
class Package {
public:
    /// Starts from the bytes of an archive, or empty without them.
    explicit Package(std::filesystem::path path, std::string_view archive = {});

    bool has(const std::string& part) const;
    std::string read(const std::string& part) const;
    /// Reads every part through, which proves its checksum.
    void verify() const;

    void put(const std::string& part, std::string_view content);
    /// For a large part, which is written piece by piece until `save`.
    PackedPart& stream(const std::string& part);
    void remove(const std::string& part);
    void save();

private:
    [[noreturn]] void failToWrite() const;

    std::filesystem::path path_;
    Replacement replacement_;
    std::list<std::pair<std::string, PackedPart>> written_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

/// A part of a new package. `type` ends its content type and `role` the type of the relationship that leads to it.
struct PartEntry {
    std::string name, type, role;
};

/// Writes the list of parts and their relationships: the first is the main part, and the others, which lie in or under
/// its folder, are its "rId1", "rId2" and so on.
void describeParts(Package& package, const std::vector<PartEntry>& parts);
/// The part that holds another's relationships; the package's own for "".
std::string relationshipsOf(const std::filesystem::path& part);

inline const std::string relationshipTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

}  // namespace convenios::office
