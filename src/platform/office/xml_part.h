// A part of a package as a tree. Programs choose their own namespace prefixes, so elements go by their local names.
#pragma once

#include <pugixml.hpp>

#include "office/package.h"

namespace convenios::office {

class XmlPart {
public:
    /// Throws DamagedPackage when the part is missing or is no XML.
    XmlPart(Package& package, std::string name);
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;

    const std::string& name() const { return name_; }
    pugi::xml_node root() const { return document_.document_element(); }
    /// The root's prefix with its colon, for new elements.
    std::string prefix() const;
    /// The whole part as it now stands.
    std::string text() const;
    void store() const { package_.put(name_, text()); }

private:
    Package& package_;
    std::string name_, bytes_;
    pugi::xml_document document_;
};

std::string_view localName(std::string_view name);
std::vector<pugi::xml_node> childrenNamed(pugi::xml_node parent, std::string_view name);
pugi::xml_node childNamed(pugi::xml_node parent, std::string_view name);
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);
void appendMarkup(std::string& xml, pugi::xml_node node);

}  // namespace convenios::office
