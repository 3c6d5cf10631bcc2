// The formats of the fixed-position export, and how it finds a field in the record image.
#include "reports/fixed_line.h"

#include <gtest/gtest.h>

#include "reports/record_image.h"

namespace convenios {
namespace {

TEST(FixedLine, FormatsAndJustifiesOrRefusesANumberThatDoesNotFit) {
    // A date travels as its day number in text, which the date formats turn back into a day, month
    // and year.
    const std::string march5 = std::to_string(Date::of(2026, 3, 5).number), refused = "refused";
    // Results depend on the width as well as on the format: 1234.6 as Real gives 0000001235 at
    // width 10 but stays 1234.6 at width 8. Real2d drops the point, so 1234.5 ends in 123450. A
    // sign takes a place, so 123456789 fits in nine and -123456789 is refused.
    const struct {
        const char* format;
        Short width;
        const char* justification;
        std::string value, expected;
    } cases[] = {
        {"Real", 10, "", "1234.6", "0000001235"},
        {"real", 10, "izquierda", "1234.6", "      1235"},
        {"Real", 8, "", "1234.6", "1234.6"},
        {"Real", 6, "", "1234.67", "1234.6"},
        {"Real", 15, "", "-12", "-00000000000012"},
        {"Real", 15, "Izquierda", "12.5", "12.5"},
        {"Real", 9, "Izquierda", "-12", "      -12"},
        {"Real", 9, "", "-0.4", "000000000"},
        {"Real", 9, "", "123456789", "123456789"},
        {"Real", 9, "", "-123456789", refused},
        {"Real2d", 9, "", "1234", "000123400"},
        {"Real2d", 9, "", "1234.5", "000123450"},
        {"Real2d", 6, "", "1234.567", "123457"},
        {"Real2d", 9, "", "12345678", refused},
        {"Real2dp", 7, "", "1234.5", "1234.50"},
        {"Real2dp", 6, "", "1234.5", refused},
        {"Real2dp", 9, "", "1234.5", "000001235"},
        {"Real2dp", 9, "", "1234567", "001234567"},
        {"FechaAMD", 10, "", march5, "  20260305"},
        {"FechaMDA", 8, "", march5, "03052026"},
        {"", 3, "", "1234", refused},
        {"", 5, "", "ABC", "  ABC"},
        {"", 3, "", "A\nBCD", "A B"},
    };
    for (const auto& [format, width, justification, value, expected] : cases) {
        const FixedColumn column({.POSICION = 3, .LONGITUD = width, .FORMATO = format, .JUSTIFICACION = justification});
        // The column starts at position 3, so the first two characters must survive and the rest
        // of the old text must go.
        std::string line = "> what an earlier column left";
        try {
            // The last argument says whether the value reads as a number. At width 3 the number
            // 1234 is refused, whereas the text "A\nBCD" is cut to "A B".
            column.ColocarColumna(line, value, parseNumber(value).has_value());
        } catch (const std::runtime_error&) {
            line = "> " + refused;
        }
        EXPECT_EQ(line, "> " + expected) << format << " " << width << " " << value;
    }
}

TEST(FixedLine, AddsUpTheDeclaredSizesToFindAField) {
    std::vector<VrhRecord> layout;
    for (const char* type : {"CSTRING(3)", "DATE", "decimal(5,2)", "Short", "STRING(9)"})
        layout.push_back({.CAMPO = type, .TIPO = type});
    // Eleven bytes, with the length given because one of them is zero. CSTRING(3) takes "AB ",
    // DATE takes none, the decimal takes 01 23 45 as the digits of 123.45, and Short takes 07 00,
    // low byte first. STRING(9) finds only three bytes left and gives those.
    const std::string image("AB \x01\x23\x45\x07\x00xyz", 11);
    std::vector<std::string> values;
    for (const VrhRecord& row : layout) values.push_back(UbicarCampo(layout, row.CAMPO)->valueIn(image));
    EXPECT_EQ(values, (std::vector<std::string>{"AB", "", "123.45", "7", "xyz"}));
}

}  // namespace
}  // namespace convenios
