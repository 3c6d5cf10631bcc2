/*
 * Opens an .xlsx, lets a caller select and fill cells of its first sheet, and saves it on closing.
 * EXCEL holds at most one Workbook, which finds its parts by following relationships from the
 * package to the book and on to sheet and styles. Opening already prepares the book for
 * recalculation, but only inside the package's copy; assignments go to the sheet in memory, and
 * SALIR writes it all out.
 */
#include "office/workbook.h"

#include <algorithm>

#include "office/cell_styles.h"
#include "office/markup.h"
#include "office/worksheet.h"
#include "runtime/text.h"

namespace convenios {
namespace fs = std::filesystem;
using namespace office;

namespace {

/// The relationships of a part, or of the package itself for "".
class Relationships : public XmlPart {
public:
    // The leading "/" lets target resolve paths as from the root of the package: with "/xl", both
    // "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml".
    Relationships(Package& package, const fs::path& owner)
        : XmlPart(package, relationshipsOf(owner)), folder_("/" / owner.parent_path()) {}

    std::vector<pugi::xml_node> ofType(const std::string& type) const {
        std::vector<pugi::xml_node> links = childrenNamed(root(), "Relationship");
        std::erase_if(links, [&](pugi::xml_node link) {
            // Only the end is compared, so the namespace before it may vary. The slash keeps
            // "styles" from matching "tableStyles".
            return !std::string_view(link.attribute("Type").value()).ends_with("/" + type);
        });
        return links;
    }
    std::string target(pugi::xml_node link) const {
        return (folder_ / link.attribute("Target").value()).lexically_normal().relative_path();
    }

private:
    fs::path folder_;
};

std::string readArchive(const fs::path& path) {
    std::string bytes = readFile(path);
    // Package would take empty bytes as an order to start a new archive.
    if (bytes.empty()) throw DamagedPackage("está vacío");
    return bytes;
}

std::string mainPart(Package& package) {
    const Relationships links(package, "");
    const auto main = links.ofType("officeDocument");
    if (main.empty()) throw DamagedPackage("no contiene un libro");
    return links.target(main.front());
}

// The first sheet is the first one listed in the book, whatever its part is called. The id is
// sought by local name because its namespace prefix may vary. A book without sheets yields null
// nodes down to the link, and so the same error.
std::string firstSheet(const XmlPart& book, const Relationships& links) {
    const pugi::xml_node sheet = childNamed(childNamed(book.root(), "sheets"), "sheet");
    const auto id =
        sheet.find_attribute([](pugi::xml_attribute attribute) { return localName(attribute.name()) == "id"; });
    const pugi::xml_node link = links.root().find_child_by_attribute("Id", id.value());
    if (!link) throw DamagedPackage("no tiene hojas");
    return links.target(link);
}

}  // namespace

class EXCEL::Workbook {
public:
    explicit Workbook(const fs::path& path) : package_(path, readArchive(path)) {
        package_.verify();
        askForRecalculation();
        dropCalculationOrder();
        for (const pugi::xml_node link : links_.ofType("worksheet")) {
            // This sheet is held in memory and written by save; the others are stored here, if
            // forgetResults changed them.
            if (links_.target(link) == sheet.part()) continue;
            if (const XmlPart other(package_, links_.target(link)); forgetResults(other)) other.store();
        }
        // The callback keeps this, so a Workbook must stay where it was made; EXCEL holds it by
        // pointer.
        sheet.dateStyle = [this](int style) { return styles_.dateStyle(style); };
    }

    void save() {
        sheet.write(package_.stream(sheet.part()));
        styles_.store();
        package_.save();
    }

private:
    void askForRecalculation() {
        pugi::xml_node settings = childNamed(book_.root(), "calcPr");
        if (!settings) {
            // The format fixes the order of the elements.
            pugi::xml_node before;
            // Ends with the last of these that is present, after which calcPr belongs. There is at
            // least "sheets", since firstSheet refuses a book without it.
            for (const char* name : {"sheets", "functionGroups", "externalReferences", "definedNames"})
                if (const pugi::xml_node element = childNamed(book_.root(), name)) before = element;
            settings = book_.root().insert_child_after((book_.prefix() + "calcPr").c_str(), before);
        }
        setAttribute(settings, "fullCalcOnLoad", "1");
        book_.store();
    }

    /// A list of formulas that names an overwritten one counts as damage. Without it, it is made anew on opening.
    void dropCalculationOrder() {
        // The part has to vanish from three places: the content types, the relationships and the
        // archive. Its name is worked out before the link that holds it is removed.
        const auto chains = links_.ofType("calcChain");
        if (chains.empty()) return;
        const std::string part = links_.target(chains.front());
        const XmlPart types(package_, "[Content_Types].xml");
        types.root().remove_child(types.root().find_child_by_attribute("PartName", ("/" + part).c_str()));
        links_.root().remove_child(chains.front());
        types.store();
        links_.store();
        package_.remove(part);
    }

    std::string stylesPart() const {
        const auto styles = links_.ofType("styles");
        return styles.empty() ? "" : links_.target(styles.front());
    }

    // The order of these members matters: each is initialised from those above it, and sheet,
    // further down, needs package_, book_ and links_.
    Package package_;
    XmlPart book_{package_, mainPart(package_)};
    Relationships links_{package_, book_.name()};
    CellStyles styles_{package_, stylesPart()};

public:
    Worksheet sheet{package_, firstSheet(book_, links_)};
    // A1, until SELECCIONAR picks another cell.
    CellAddress selected{1, 1};
};

// Defined here, where Workbook is a complete type, as the unique_ptr needs in order to delete it.
EXCEL::EXCEL() = default;
EXCEL::~EXCEL() = default;

void EXCEL::INICIAR() {
    workbook_.reset();
}

void EXCEL::ABRIRARCHIVO(std::string_view path) {
    // The former book goes first, unsaved, so after a failed opening none is open.
    workbook_.reset();
    try {
        workbook_ = std::make_unique<Workbook>(toPath(path));
    } catch (const DamagedPackage& damage) {
        throw FileError(
            "El archivo " + toPath(path).string() + " no es un libro .xlsx o está dañado: " + printable(damage.what()));
    }
}

void EXCEL::SELECCIONAR(std::string_view cell) {
    // The address is checked before the book, so a wrong one is reported even with no book open,
    // and the previous selection stays.
    const auto address = CellAddress::parse(trim(cell));
    if (!address)
        throw FileError("La celda \"" + printable(cell) + "\" no existe: las columnas van de A a " +
                        columnName(lastColumn) + " y las filas de 1 a " + std::to_string(lastRow));
    workbook().selected = *address;
}

void EXCEL::ASIGNAR(std::string_view text) {
    Workbook& open = writable();
    open.sheet.assign(open.selected, text);
}

void EXCEL::ASIGNAR(Date date) {
    // The workbook counts its days from 30 December 1899.
    static const Long dayZero = Date::of(1899, 12, 30).number;
    Workbook& open = writable();
    open.sheet.assign(open.selected, date.empty() ? "" : std::to_string(date.number - dayZero), true);
}

void EXCEL::SALIR() {
    // The book is moved out before it is saved, so it is closed even when saving throws, and a
    // second call does nothing.
    if (const auto closing = std::move(workbook_)) closing->save();
}

EXCEL::Workbook& EXCEL::workbook() {
    if (!workbook_) throw FileError("No hay ningún libro abierto");
    return *workbook_;
}

EXCEL::Workbook& EXCEL::writable() {
    Workbook& open = workbook();
    // An array formula spans its cells as a unit, so a single one of them cannot be overwritten.
    if (open.sheet.isInArray(open.selected))
        throw FileError(
            "No se puede escribir en la celda " + open.selected.name() + ": es parte de una fórmula matricial");
    return open;
}

}  // namespace convenios
