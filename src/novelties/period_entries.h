// The row of three entries in which the generation and its lookup ask for a period.
#pragma once

#include "shell/procedure_window.h"

namespace convenios {

template <class... Controls>
Control periodEntries(PeriodGroup& period, Controls... following) {
    return Row("Periodo :", Entry(period.ANO).named("?LOC:ANO"), Entry(period.MES).named("?LOC:MES"),
        Entry(period.PERIODO).named("?LOC:PERIODO"), std::move(following)...);
}

}  // namespace convenios
