// The break value under which the supply summaries group a row: the codes of the classifications chosen in GLO.QCL.
#pragma once

#include "data/globals.h"
#include "data/module_queues.h"

namespace convenios {

using ByBreakValue = By<&QrefRow::RMPTO>;

class BreakValues {
public:
    BreakValues();

    /// The row's break value, which gets its described entry in QREF when it is new.
    const std::string& AgregarRompimiento(const MlcRecord& row) const;

private:
    struct Dimension {
        std::string label, index;
        CString<21> MlcRecord::*code;
        bool perCompany;
    };

    std::string ArmarRompimiento(const MlcRecord& row) const;
    std::string describe(const MlcRecord& row) const;
    static std::string_view DescripcionDimension(const Dimension& dimension, const std::string& code);

    std::vector<Dimension> chosen_;
};

}  // namespace convenios
