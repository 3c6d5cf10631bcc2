/*
 * Edits a zip archive on a replacement file and puts it in place at the end. The constructor
 * copies the given bytes there and opens them with libzip; reads go to that archive, while new
 * parts gather, compressed, in written_. save hands them to libzip, closes the archive and only
 * then commits. describeParts and relationshipsOf add the index parts that an Office package
 * needs.
 */
#include "office/package.h"

#include <zip.h>

#include "office/markup.h"

namespace convenios::office {
namespace fs = std::filesystem;
namespace {

// Part names in these packages ignore case, hence the flag. Negative when there is no such part.
zip_int64_t indexOf(zip* archive, const std::string& part) {
    return zip_name_locate(archive, part.c_str(), ZIP_FL_NOCASE);
}

// Passes the content to take in blocks of up to 64 KiB. The size starts at -1, so a part that
// cannot be opened ends in the same error as a failed read; an empty part reads 0 at once and is
// no error.
template <class Take>
void readBlocks(zip* archive, zip_int64_t index, const std::string& part, Take take) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    char block[65536];
    zip_int64_t size = -1;
    while (file && (size = zip_fread(file.get(), block, sizeof block)) > 0) take(std::string_view(block, size));
    if (size < 0) throw DamagedPackage("no se puede leer " + part);
}

// Targets are written relative to the owner's folder: for xl/workbook.xml, the part
// xl/worksheets/sheet1.xml becomes worksheets/sheet1.xml.
void putRelationships(Package& package, const fs::path& owner, const std::vector<PartEntry>& targets) {
    std::string xml =
        xmlDeclaration + R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    for (int id = 0; const PartEntry& target : targets)
        xml += "<Relationship Id=\"rId" + std::to_string(++id) + "\" Type=\"" + relationshipTypes + "/" + target.role +
               "\" Target=\"" + fs::path(target.name).lexically_relative(owner.parent_path()).string() + "\"/>";
    package.put(relationshipsOf(owner), xml + "</Relationships>");
}

}  // namespace

Package::Package(fs::path path, std::string_view archive)
    : path_(std::move(path)), replacement_(path_), archive_(nullptr, zip_discard) {
    writeFile(replacement_.path(), archive);
    // Empty bytes mean a new archive, so a caller that expects an existing one must refuse an
    // empty file itself, as readArchive does.
    archive_.reset(zip_open(replacement_.path().c_str(), archive.empty() ? ZIP_CREATE | ZIP_TRUNCATE : 0, nullptr));
    if (archive_) return;
    if (archive.empty()) throw FileError::fromSystem("escribir", path_);
    throw DamagedPackage("no se reconoce su formato");
}

bool Package::has(const std::string& part) const {
    return indexOf(archive_.get(), part) >= 0;
}

std::string Package::read(const std::string& part) const {
    if (!has(part)) throw DamagedPackage("le falta " + part);
    std::string content;
    readBlocks(archive_.get(), indexOf(archive_.get(), part), part, [&](std::string_view block) { content += block; });
    return content;
}

void Package::verify() const {
    // Goes by index and not by name, so that entries sharing a name are each read.
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive_.get(), 0); ++index) {
        const char* const name = zip_get_name(archive_.get(), index, 0);
        readBlocks(archive_.get(), index, name ? name : "una de sus partes", [](std::string_view) {});
    }
}

void Package::put(const std::string& part, std::string_view content) {
    stream(part).write(content);
}

// written_ is a list so that this reference stays valid while further parts are added. Until save,
// read still gives the old content of the part.
PackedPart& Package::stream(const std::string& part) {
    written_.emplace_back().first = part;
    return written_.back().second;
}

void Package::remove(const std::string& part) {
    if (has(part) && zip_delete(archive_.get(), indexOf(archive_.get(), part)) != 0) failToWrite();
}

void Package::save() {
    zip* const archive = archive_.get();
    for (auto& [part, content] : written_) {
        // The lookup ignores case but the overwriting goes by exact name, so the spelling already
        // in the archive is used. Otherwise a part could end up there twice.
        const char* const name = has(part) ? zip_get_name(archive, indexOf(archive, part), 0) : part.c_str();
        zip_source_t* const source = content.finish(archive);
        // Once added, the source belongs to the archive; after a failure it is still ours to free.
        if (source && zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) >= 0) continue;
        zip_source_free(source);
        failToWrite();
    }
    if (zip_close(archive) != 0) failToWrite();
    // A successful zip_close has freed the archive, so the deleter must not discard it again.
    // After a failed one it still must.
    static_cast<void>(archive_.release());
    replacement_.commit();
}

void Package::failToWrite() const {
    // The system's reason goes through errno to fromSystem; when libzip gives none, EIO stands in
    // for it.
    const int reason = zip_error_code_system(zip_get_error(archive_.get()));
    errno = reason != 0 ? reason : EIO;
    throw FileError::fromSystem("escribir", path_);
}

// There must be at least one part, since the first is taken unchecked.
void describeParts(Package& package, const std::vector<PartEntry>& parts) {
    std::string types =
        xmlDeclaration +
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)";
    for (const PartEntry& part : parts)
        types += "<Override PartName=\"/" + part.name +
                 "\" ContentType=\"application/vnd.openxmlformats-officedocument." + part.type + "+xml\"/>";
    package.put("[Content_Types].xml", types + "</Types>");
    putRelationships(package, "", {parts.front()});
    putRelationships(package, parts.front().name, {parts.begin() + 1, parts.end()});
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and "" gives "_rels/.rels".
std::string relationshipsOf(const fs::path& part) {
    return part.parent_path() / "_rels" / (part.filename().string() + ".rels");
}

}  // namespace convenios::office
