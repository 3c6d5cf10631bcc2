/*
 * Turns a page into a placeable Windows metafile and back, and finds pages inside files that hold
 * many. Writer appends records to one string and fills in the headers last, because they hold the
 * total size, the number of objects and the longest record. Reader replays the records,
 * remembering the current font, alignment and pen position, and rebuilds the page from them. A
 * page's path is either a plain file or ends in an offset and a size, the form that PageSpool::add
 * returns and that reading and stamping take apart again.
 */
#include "print/metafile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <utility>

#include "runtime/files.h"
#include "runtime/text.h"

namespace convenios::print {
namespace {

enum Function : int {
    End = 0,
    SetBackgroundMode = 0x0102,
    SetMapMode = 0x0103,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    SetTextColour = 0x0209,
    SetWindowOrigin = 0x020B,
    SetWindowExtent = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    TextOut = 0x0A32,
    StretchBitmap = 0x0F43,
};

constexpr int placeableKey[] = {0xCDD7, 0x9AC6};
constexpr int placeableWords = 11, headerWords = 9, recordHeadWords = 3;
constexpr int unitsPerInch = 1000, ruleWidth = 7, onBaseline = 24, clipped = 4;
// Indexed by Alignment, which must keep the order left, right, centre. The code for centre
// contains the bit for right, so Reader has to test for centre first.
constexpr int alignmentCodes[] = {0, 2, 6};
constexpr std::size_t typefaceBytes = 32, bitmapHeaderWords = 20, longestText = 4000;

/// The format counts in little-endian words of 16 bits.
void appendWords(std::string& bytes, std::initializer_list<int> words) {
    // There is room for 40 words; the longest list, that of the bitmap record, has 31.
    char packed[2 * 40];
    char* end = packed;
    for (const int word : words) {
        *end++ = static_cast<char>(word);
        *end++ = static_cast<char>(word >> 8);
    }
    bytes.append(packed, end);
}

class Writer {
public:
    explicit Writer(const Page& page) : page_(page) {
        bytes_.reserve(64 * page.texts.size() + page.logo.pixels.size() + 1024);
    }

    std::string write() {
        // These 40 zero bytes keep the place of both headers until writeHeaders replaces them.
        bytes_.assign(2 * (placeableWords + headerWords), '\0');
        record(SetMapMode, {8});
        record(SetWindowOrigin, {0, 0});
        // A record holds its parameters in the reverse order of the drawing call, so height stands
        // before width and y before x.
        record(SetWindowExtent, {page_.height, page_.width});
        record(SetBackgroundMode, {1, 0});
        record(SetTextColour, {page_.colour, page_.colour >> 16});
        record(CreatePen, {0, ruleWidth, 0, 0, 0});
        record(SelectObject, {0});
        for (const Page::Text& text : page_.texts) writeText(text);
        for (const Page::Rule& rule : page_.rules) {
            record(MoveTo, {rule.y, rule.left});
            record(LineTo, {rule.y, rule.right});
        }
        if (!page_.logo.pixels.empty()) writeLogo();
        record(End, {});
        writeHeaders();
        return std::move(bytes_);
    }

private:
    void record(Function function, std::initializer_list<int> parameters, std::string_view tail = {}) {
        // The size counts words, including the three of the head, with an odd tail rounded up: 8
        // parameters and 5 bytes of text make 3 + 8 + 3 = 14.
        const int words = static_cast<int>(recordHeadWords + parameters.size() + (tail.size() + 1) / 2);
        longestRecord_ = std::max(longestRecord_, words);
        appendWords(bytes_, {words, words >> 16, function});
        appendWords(bytes_, parameters);
        bytes_.append(tail);
        if (tail.size() % 2 != 0) bytes_.push_back('\0');
    }

    void selectFont(const Font& font) {
        // A font not yet used gives an index equal to the list's size, which is the place it then
        // takes. The third font has index 2 and is object 3, after the pen.
        const auto index = std::ranges::find(fonts_, font) - fonts_.begin();
        if (index == std::ssize(fonts_)) {
            fonts_.push_back(font);
            std::string typeface = toWindows1252(left(page_.typeface, typefaceBytes - 1));
            typeface.resize(typefaceBytes);
            record(CreateFont, {-font.height, 0, 0, 0, font.bold ? 700 : 400, font.italic, 0, 0, 0x2000}, typeface);
        }
        // The pen is object 0.
        if (std::exchange(font_, index) != index) record(SelectObject, {static_cast<int>(index) + 1});
    }

    void writeText(const Page::Text& text) {
        selectFont(text.font);
        const int code = alignmentCodes[static_cast<int>(text.alignment)] | onBaseline;
        if (std::exchange(alignment_, code) != code) record(SetTextAlign, {code, 0});

        // ASCII text is the same in UTF-8 and Windows-1252, so it needs no conversion.
        const bool ascii = std::ranges::all_of(text.text, [](unsigned char c) { return c < 0x80; });
        const std::string converted = ascii ? std::string() : toWindows1252(text.text);
        const std::string_view characters = std::string_view(ascii ? text.text : converted).substr(0, longestText);
        // With left 100 and width 300 the anchor is 100, 400 or 250 for left, right or centre.
        const int anchor = text.left + (text.alignment == Alignment::Left       ? 0
                                           : text.alignment == Alignment::Right ? text.width
                                                                                : text.width / 2);
        // The last four numbers are the clipping rectangle. Reader gets the text's left and width
        // back from it, since the anchor depends on the alignment. Baseline 1000 and height 120
        // span 880 to 1040.
        record(TextOut,
            {text.baseline, anchor, static_cast<int>(characters.size()), clipped, text.left,
                text.baseline - text.font.height, text.left + text.width, text.baseline + text.font.height / 3},
            characters);
    }

    void writeLogo() {
        const Bitmap& logo = page_.logo;
        const Rectangle& place = page_.logoPlace;
        // Eleven words of placing come first, then a bitmap header of 20 words, then the pixels;
        // Reader counts on the same layout.
        record(StretchBitmap,
            {0x0020, 0x00CC, 0, logo.height, logo.width, 0, 0, place.height, place.width, place.top, place.left,
                2 * bitmapHeaderWords, 0, logo.width, 0, logo.height, 0, 1, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            logo.pixels);
    }

    void writeHeaders() {
        const int words = static_cast<int>(bytes_.size() / 2) - placeableWords;
        // The checksum is the XOR of the ten words before it; those that are zero change nothing
        // and are left out.
        const int checksum = placeableKey[0] ^ placeableKey[1] ^ page_.width ^ page_.height ^ unitsPerInch;
        std::string headers;
        appendWords(headers,
            {placeableKey[0], placeableKey[1], 0, 0, 0, page_.width, page_.height, unitsPerInch, 0, 0, checksum});
        appendWords(headers, {1, headerWords, 0x300, words, words >> 16, static_cast<int>(fonts_.size()) + 1,
                                 longestRecord_, longestRecord_ >> 16, 0});
        bytes_.replace(0, headers.size(), headers);
    }

    const Page& page_;
    std::string bytes_;
    std::vector<Font> fonts_;
    // No font index or alignment code is -1, so the first text selects both.
    std::ptrdiff_t font_ = -1;
    int alignment_ = -1, longestRecord_ = 0;
};

/// Every access is checked against the end.
class Words {
public:
    explicit Words(std::string_view bytes) : bytes_(bytes) {}

    static void require(bool sound) {
        if (!sound) throw FileError("El archivo de la página está dañado");
    }

    // The start counts words but the length counts bytes. The start is checked first, so the
    // subtraction cannot wrap.
    std::string_view bytes(std::size_t firstWord, std::size_t count) const {
        require(firstWord <= bytes_.size() / 2 && count <= bytes_.size() - 2 * firstWord);
        return bytes_.substr(2 * firstWord, count);
    }
    unsigned natural(std::size_t word) const {
        const std::string_view pair = bytes(word, 2);
        return static_cast<unsigned char>(pair[0]) | static_cast<unsigned char>(pair[1]) << 8;
    }
    unsigned wide(std::size_t word) const { return natural(word) | natural(word + 1) << 16; }
    // Coordinates are signed: 0xFFFF reads as -1.
    int operator[](std::size_t word) const { return static_cast<std::int16_t>(natural(word)); }

private:
    std::string_view bytes_;
};

class Reader {
public:
    Page read(const Words& file) {
        Words::require(
            file.natural(0) == placeableKey[0] && file.natural(1) == placeableKey[1] && file[5] > 0 && file[6] > 0);
        page_.width = file[5];
        page_.height = file[6];
        for (std::size_t at = placeableWords + headerWords; file.natural(at + 2) != End; at += file.wide(at)) {
            // A size under 3 would make the subtraction below wrap, and a size of 0 would repeat
            // the same record for ever. When the end record is missing, the loop runs into the
            // bounds check of Words and throws.
            Words::require(file.wide(at) >= recordHeadWords);
            take(file.natural(at + 2),
                Words(file.bytes(at + recordHeadWords, 2 * std::size_t{file.wide(at) - recordHeadWords})));
        }
        return std::move(page_);
    }

private:
    void take(unsigned function, const Words& words) {
        switch (function) {
            case SetTextColour: page_.colour = static_cast<int>(words.wide(0) & 0xFFFFFF); break;
            case SetTextAlign:
                alignment_ = (words[0] & 6) == 6 ? Alignment::Centre
                             : words[0] & 2      ? Alignment::Right
                                                 : Alignment::Left;
                break;
            // The pen takes a blank entry so that the fonts keep the object numbers the file gives
            // them.
            case CreatePen: objects_.emplace_back(); break;
            case CreateFont: {
                objects_.push_back({std::abs(words[0]), words[4] >= 600, (words[5] & 0xFF) != 0});
                const std::string_view typeface = words.bytes(9, typefaceBytes);
                page_.typeface = fromWindows1252(typeface.substr(0, typeface.find('\0')));
                break;
            }
            case SelectObject:
                Words::require(words.natural(0) < objects_.size());
                font_ = objects_[words.natural(0)];
                break;
            // Only x is kept, since a rule is horizontal and takes its y from the line's end.
            case MoveTo: from_ = words[1]; break;
            case LineTo: page_.rules.push_back({from_, words[1], words[0]}); break;
            case TextOut:
                Words::require(font_.height > 0);
                page_.texts.push_back({words[4], words[6] - words[4], words[0], alignment_, font_,
                    fromWindows1252(words.bytes(8, words.natural(2)))});
                break;
            case StretchBitmap:
                Words::require(words[3] > 0 && words[4] > 0);
                page_.logo = {words[4], words[3], {}};
                page_.logo.pixels =
                    words.bytes(11 + bitmapHeaderWords, std::size_t(page_.logo.rowSize()) * page_.logo.height);
                page_.logoPlace = {words[10], words[9], words[8], words[7]};
                break;
            default: break;
        }
    }

    Page page_;
    std::vector<Font> objects_;
    Font font_;
    Alignment alignment_ = Alignment::Left;
    int from_ = 0;
};

}  // namespace

std::string toMetafile(const Page& page) {
    return Writer(page).write();
}

Page fromMetafile(std::string_view bytes) {
    return Reader().read(Words(bytes));
}

namespace {

/// Where a page's bytes are; no size stands for the whole file.
struct Stretch {
    std::filesystem::path file;
    std::uintmax_t offset = 0;
    std::optional<std::uintmax_t> size;
};

// Accepts nothing but digits: an empty text, a sign, trailing characters or a number too large
// give nullopt.
std::optional<std::uintmax_t> digits(std::string_view text) {
    std::uintmax_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

Stretch stretchOf(const std::filesystem::path& page) {
    const std::string& address = page.native();
    // The last mark counts, so the file name may hold others. A path ending in #512+2048 means
    // 2048 bytes from offset 512 on; an ending that does not parse is taken as part of the name.
    const std::size_t mark = address.rfind('#');
    const std::size_t plus = mark == std::string::npos ? mark : address.find('+', mark);
    if (plus == std::string::npos) return {page, 0, std::nullopt};
    const auto offset = digits(std::string_view(address).substr(mark + 1, plus - mark - 1));
    const auto size = digits(std::string_view(address).substr(plus + 1));
    if (!offset || !size) return {page, 0, std::nullopt};
    return {address.substr(0, mark), *offset, size};
}

}  // namespace

std::string pageBytes(const std::filesystem::path& page) {
    const Stretch stretch = stretchOf(page);
    if (!stretch.size) return readFile(stretch.file);
    std::ifstream spool(stretch.file, std::ios::binary);
    std::string bytes(*stretch.size, '\0');
    if (!spool.seekg(static_cast<std::streamoff>(stretch.offset)) ||
        !spool.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw FileError::fromSystem("leer", stretch.file);
    return bytes;
}

Page readPage(const std::filesystem::path& page) {
    return fromMetafile(pageBytes(page));
}

/// The stamp is in the page header, which is written first, and is replaced in place.
void stampPage(const std::filesystem::path& page, int number, int count) {
    const Stretch stretch = stretchOf(page);
    std::fstream file(stretch.file, std::ios::in | std::ios::out | std::ios::binary);
    if (!file || !file.seekg(static_cast<std::streamoff>(stretch.offset)))
        throw FileError::fromSystem("escribir", stretch.file);
    char head[4096];
    // The search stays within this page, so that in a spool the next page's stamp is left alone.
    const std::streamsize room = std::min<std::uintmax_t>(sizeof head, stretch.size.value_or(sizeof head));
    const auto place = std::string_view(head, file.read(head, room).gcount()).find(pageStamp);
    if (place == std::string_view::npos) return;
    // The text is padded to the stamp's length and just that many bytes are written, so that
    // nothing after it moves.
    const std::string text =
        padRight("Pagina " + std::to_string(number) + " de " + std::to_string(count), pageStamp.size());
    // A file shorter than the buffer leaves the stream at its end and failed; without this the
    // write would fail too.
    file.clear();
    if (!file.seekp(static_cast<std::streamoff>(stretch.offset + place)).write(text.data(), pageStamp.size()).flush())
        throw FileError::fromSystem("escribir", stretch.file);
}

std::filesystem::path PageSpool::add(std::string_view bytes) {
    file_.write(bytes);
    // The offset is the size before this page: 200 bytes added at 300 give #300+200, and the next
    // page starts at 500.
    const std::uintmax_t offset = std::exchange(size_, size_ + bytes.size());
    return path_.native() + "#" + std::to_string(offset) + "+" + std::to_string(bytes.size());
}

}  // namespace convenios::print
