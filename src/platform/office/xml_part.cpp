/*
 * Parses a package part into a pugixml tree inside its own byte buffer, finds elements by local
 * name and prints the tree back. Names and values may point into bytes_, which must therefore
 * outlive the document and stay untouched.
 */
#include "office/xml_part.h"

#include "office/markup.h"

namespace convenios::office {

XmlPart::XmlPart(Package& package, std::string name)
    : package_(package), name_(std::move(name)), bytes_(package.read(name_)) {
    // Blank text is kept where it is an element's only content, so a cell text of one space
    // survives. Comments are not parsed.
    constexpr unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;
    if (!document_.load_buffer_inplace(bytes_.data(), bytes_.size(), options))
        throw DamagedPackage("no se entiende " + name_);
}

std::string XmlPart::prefix() const {
    const std::string_view name = root().name();
    return std::string(name.substr(0, name.size() - localName(name).size()));
}

std::string XmlPart::text() const {
    std::string xml = xmlDeclaration;
    appendMarkup(xml, root());
    return xml;
}

std::string_view localName(std::string_view name) {
    // Without a colon, npos + 1 wraps to 0 and the whole name is returned.
    return name.substr(name.find(':') + 1);
}

// The list is a snapshot, so callers may move or remove the nodes while walking it.
std::vector<pugi::xml_node> childrenNamed(pugi::xml_node parent, std::string_view name) {
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node child : parent)
        if (localName(child.name()) == name) children.push_back(child);
    return children;
}

pugi::xml_node childNamed(pugi::xml_node parent, std::string_view name) {
    return parent.find_child([&](pugi::xml_node child) { return localName(child.name()) == name; });
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

void appendMarkup(std::string& xml, pugi::xml_node node) {
    struct Appender : pugi::xml_writer {
        explicit Appender(std::string& text) : text(text) {}
        void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
        std::string& text;
    } appender(xml);
    // Raw format adds no indentation or line breaks that could count as text.
    node.print(appender, "", pugi::format_raw, pugi::encoding_utf8);
}

}  // namespace convenios::office
