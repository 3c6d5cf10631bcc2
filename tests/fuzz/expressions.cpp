// Any text compiles, or is invalid, and can be evaluated.
#include "data/tables.h"
#include "runtime/expression.h"
#include "target.h"

using namespace convenios;

void fuzz(const std::string& input) {
    MLC.CONVENIO = "C01";
    MLC.VALOR = -1234.5;
    const Expression expression(input);
    require(expression.valid() || expression.text().empty());
    expression.text();
    expression.holds();
}
