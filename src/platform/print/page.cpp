/*
 * Regroups a page's placed texts into lines by sorting on baseline, then on left edge.
 */
#include "print/page.h"

#include <map>

#include "runtime/text.h"

namespace convenios::print {

std::vector<std::vector<std::string>> linesOf(const Page& page) {
    // Only equal baselines share a line; equal left edges keep the page's order.
    std::map<int, std::multimap<int, std::string>> placed;
    for (const Page::Text& text : page.texts) placed[text.baseline].emplace(text.left, trim(text.text));
    std::vector<std::vector<std::string>> lines;
    for (auto& [baseline, texts] : placed) {
        auto& line = lines.emplace_back();
        for (auto& [left, text] : texts) line.push_back(std::move(text));
    }
    return lines;
}

}  // namespace convenios::print
