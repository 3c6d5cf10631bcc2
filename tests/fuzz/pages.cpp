// A page file with some bytes changed, or cut short, is either read or refused.
#include "print/metafile.h"
#include "runtime/files.h"
#include "target.h"

using namespace convenios;

namespace {

print::Page samplePage() {
    print::Page page{.width = 8500,
        .height = 11000,
        .typeface = "Arial",
        .texts = {},
        .rules = {{1, 900, 5}},
        .logo = {2, 2, std::string(16, 'x')},
        .logoPlace = {0, 0, 500, 500}};
    page.texts.push_back({100, 900, 300, print::Alignment::Right, {120, true}, "Año 1,234.50"});
    return page;
}

}  // namespace

void fuzz(const std::string& input) {
    static const std::string sound = print::toMetafile(samplePage());
    std::string bytes = sound;
    // Two input bytes make a position, high byte first, wrapped to the sample's size: 1 and 2 give
    // 258 before the remainder.
    const auto placeAt = [&](std::size_t i) {
        return (std::uint8_t(input[i]) * 256U + std::uint8_t(input[i + 1])) % sound.size();
    };
    std::size_t i = 0;
    // Eight input bytes make two changes of three bytes each and leave two for the cut; a single
    // byte left over is ignored.
    for (; i + 3 <= input.size(); i += 3) bytes[placeAt(i)] = input[i + 2];
    if (i + 2 == input.size()) bytes.resize(placeAt(i));
    try {
        const print::Page page = print::fromMetafile(bytes);
        // The product is taken in 64 bits so that a large row size times height cannot wrap and
        // pass.
        require(std::ssize(page.logo.pixels) >= std::int64_t{page.logo.rowSize()} * page.logo.height);
        print::linesOf(page);
    } catch (const FileError&) {
    }
}
