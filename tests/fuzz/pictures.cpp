// NOTATION|TEXT: any picture reads any text, and shows any value.
#include "runtime/picture.h"
#include "target.h"

using namespace convenios;

void fuzz(const std::string& input) {
    const auto fields = fieldsOf(input, 2);
    const auto picture = Picture::parse(fields[0]);
    if (!picture) return;
    CString<41> text = fields[1];
    // Text that the picture cannot read still yields a number through toNumber, so the formatting
    // below always runs.
    Real number = picture->read(fields[1]).value_or(toNumber(fields[1]));
    Decimal<2> amount = number;
    Date date = Date::fromIso(fields[1]);
    Time time;
    Variable(time).setNumber(number);
    // Text that is no ISO date leaves the date empty, and the number then sets it.
    if (date.empty()) Variable(date).setNumber(number);
    for (const Variable& value : std::initializer_list<Variable>{text, number, amount, date, time})
        picture->format(value);
}
