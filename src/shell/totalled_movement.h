// A list of the period's movement, split into earnings and deductions, with the totals and the net under it.
#pragma once

#include "ui/browse.h"

namespace convenios {

class TotalledMovement {
public:
    /// The list's `columns` are followed by the row's period, hours, value and consecutive.
    ui::Control sheet(std::string tab, std::vector<ui::Column> columns);
    /// Lists the period's rows that hold `code` in `column`. `prepareRow` leaves the row's concept in CPT.
    ui::Browse& open(ui::WindowManager& window, std::string_view column, std::string_view code,
        ui::Browse::SortOrder order, ui::Handler prepareRow);

    /// The row's share of the totals.
    Decimal<2> HRSDVG;
    Decimal<0> VLRDVG, VLRDED;

private:
    void splitRow();
    void addUp(ui::Browse& browse, ui::WindowManager& window);

    Decimal<2> TTLHRS;
    Decimal<0> TTLDVG, TTLDED, TTLNET;
    std::optional<ui::Browse> browse_;
};

}  // namespace convenios
