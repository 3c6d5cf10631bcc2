// The export as a document: the title and a table, on a page as wide as the columns need.
#include <algorithm>

#include "office/export_table.h"
#include "office/markup.h"
#include "office/package.h"

namespace convenios::office {
namespace {

const std::string wordMl = R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";

// Lengths are twentieths of a point. The widest page and the most columns are what word processors take.
constexpr std::size_t pageHeight = 12240, narrowestPage = 15840, widestPage = 31680, margin = 567;
// A column of 24 characters takes 24 * 96 + 140 = 2444, and longer texts wrap inside it.
constexpr std::size_t characterWidth = 96, cellPadding = 140, mostCharacters = 24, mostColumns = 63;

constexpr std::string_view styles =
    R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:cs="Arial"/><w:sz w:val="14"/>)"
    R"(<w:lang w:val="es-CO"/></w:rPr></w:rPrDefault></w:docDefaults>)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:pPr><w:keepNext/>)"
    R"(<w:spacing w:before="200" w:after="120"/></w:pPr><w:rPr><w:b/><w:sz w:val="28"/></w:rPr></w:style>)";

/// Neighbouring columns that fit one page. A wider report continues in further tables.
struct Block {
    std::size_t first = 0, width = 0;
    std::vector<std::size_t> columnWidths;
};

// Fills blocks from left to right, in the table's column order. The widths come from a pass over
// the whole table, so the columns are settled before the first row is written. A table without
// columns gives no block, and so a document with neither title nor table.
std::vector<Block> blocksOf(const ExportTable& table) {
    std::vector<Block> blocks;
    for (std::size_t column = 0; const std::size_t characters : table.widths(mostCharacters)) {
        const std::size_t width = characters * characterWidth + cellPadding;
        // The widest page leaves 31680 - 2 * 567 = 30546 between its margins: twelve columns of
        // 2444 make 29328, and a thirteenth begins a new block. Narrow columns meet the other
        // limit first: 63 of one character, 236 each, make only 14868.
        if (blocks.empty() || blocks.back().width + width > widestPage - 2 * margin ||
            blocks.back().columnWidths.size() == mostColumns)
            blocks.emplace_back().first = column;
        blocks.back().width += width;
        blocks.back().columnWidths.push_back(width);
        ++column;
    }
    return blocks;
}

std::string attribute(std::string_view name, std::size_t value) {
    return " w:" + std::string(name) + "=\"" + std::to_string(value) + "\"";
}

void addCell(std::string& xml, std::string_view text, const ExportColumn& column, bool heading) {
    xml += heading ? R"(<w:tc><w:tcPr><w:shd w:val="clear" w:fill="E6E6E6"/></w:tcPr><w:p>)" : "<w:tc><w:p>";
    // This goes by the column, not the value: a heading, or a text that stands where a number
    // should, is set to the right as well.
    if (column.picture.kind() == Picture::Kind::Number) xml += R"(<w:pPr><w:jc w:val="right"/></w:pPr>)";
    xml += heading ? "<w:r><w:rPr><w:b/></w:rPr>" : "<w:r>";
    xml.append(R"(<w:t xml:space="preserve">)").append(escaped(text)).append("</w:t></w:r></w:p></w:tc>");
}

std::string tableOpening(const Block& block) {
    std::string xml = "<w:tbl><w:tblPr><w:tblW" + attribute("w", block.width) + R"( w:type="dxa"/><w:tblBorders>)";
    for (const std::string edge : {"top", "left", "bottom", "right", "insideH", "insideV"})
        xml += "<w:" + edge + R"( w:val="single" w:sz="4" w:color="BBBBBB"/>)";
    // The fixed layout makes the widths in the grid hold; otherwise a word processor may fit the
    // columns to their contents.
    xml += R"(</w:tblBorders><w:tblLayout w:type="fixed"/><w:tblCellMar><w:left w:w="40" w:type="dxa"/>)"
           R"(<w:right w:w="40" w:type="dxa"/></w:tblCellMar></w:tblPr><w:tblGrid>)";
    for (const std::size_t width : block.columnWidths) xml += "<w:gridCol" + attribute("w", width) + "/>";
    return xml + "</w:tblGrid>";
}

// Writes one block as a title and a table of its own. Each block goes through all the rows again,
// so a report of three blocks reads them four times, counting the pass for the widths.
void writeBlock(const ExportTable& table, const Block& block, PackedPart& document) {
    const std::size_t end = block.first + block.columnWidths.size();
    // The title paragraph also keeps this table apart from the one before, since word processors
    // join tables that touch. The heading row is marked to repeat on each page.
    std::string xml = R"(<w:p><w:pPr><w:pStyle w:val="Title"/></w:pPr><w:r><w:t>)" + escaped(table.title) +
                      (block.first > 0 ? " (continuación)" : "") + "</w:t></w:r></w:p>" + tableOpening(block) +
                      "<w:tr><w:trPr><w:tblHeader/></w:trPr>";
    for (std::size_t i = block.first; i < end; ++i) addCell(xml, table.columns[i].heading, table.columns[i], true);
    document.write(xml += "</w:tr>");
    // The same string serves for each row and is handed on at once, so it never holds more than
    // one.
    table.forEachRow([&](std::span<const ExportValue> values) {
        xml = "<w:tr>";
        for (std::size_t i = block.first; i < end; ++i) addCell(xml, values[i].shown(), table.columns[i], false);
        document.write(xml += "</w:tr>");
    });
    document.write("</w:tbl>");
}

std::string pageSetup(std::size_t width) {
    std::string xml =
        "<w:sectPr><w:pgSz" + attribute("w", width) + attribute("h", pageHeight) + R"( w:orient="landscape"/><w:pgMar)";
    for (const char* side : {"top", "right", "bottom", "left"}) xml += attribute(side, margin);
    return xml + R"( w:header="0" w:footer="0" w:gutter="0"/></w:sectPr>)";
}

}  // namespace

void writeDocx(const ExportTable& table, const std::filesystem::path& path) {
    Package package(path);
    describeParts(package, {{"word/document.xml", "wordprocessingml.document.main", "officeDocument"},
                               {"word/styles.xml", "wordprocessingml.styles", "styles"}});
    package.put("word/styles.xml", xmlDeclaration + "<w:styles" + wordMl + ">" + std::string(styles) + "</w:styles>");

    PackedPart& document = package.stream("word/document.xml");
    document.write(xmlDeclaration + "<w:document" + wordMl + "><w:body>");
    // One page size serves all blocks, so the widest decides: a block of 20000 needs 21134, while
    // one of 10000 stays on the narrowest page.
    std::size_t pageWidth = narrowestPage;
    for (const Block& block : blocksOf(table)) {
        writeBlock(table, block, document);
        pageWidth = std::max(pageWidth, block.width + 2 * margin);
    }
    // The page setup has to be the last element of the body.
    document.write("<w:p/>" + pageSetup(pageWidth) + "</w:body></w:document>");
    package.save();
}

}  // namespace convenios::office
