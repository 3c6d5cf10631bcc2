// The split of listed movement into earnings and deductions, with the totals and the net shown under the list.
#pragma once

#include "ui/browse.h"

namespace convenios {

class MovementTotals {
public:
    /// Splits the row in MLC by the type of the concept in CPT.
    void splitRow();
    /// Adds up every row of the browse, whose row preparation calls `splitRow`.
    void addUp(ui::Browse& browse, ui::WindowManager& window);
    ui::Control layout();

    Decimal<2> HRSDVG;
    Decimal<0> VLRDVG, VLRDED;

private:
    Decimal<2> hours_;
    Decimal<0> earnings_, deductions_, net_;
};

}  // namespace convenios
