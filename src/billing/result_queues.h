// How the entries that the billing-value builders leave in the module queues are found from a row of QLMLC.
#pragma once

#include "data/globals.h"
#include "data/module_queues.h"

namespace convenios {

inline QlcptvRow* conceptOf(const QlmlcRow& row) {
    using Key = By<&QlcptvRow::RMPTO, &QlcptvRow::CONVENIO, &QlcptvRow::CONCEPTO, &QlcptvRow::CPTCNV>;
    return QLCPTV.find<Key>(row.RMPTO, row.CONVENIO, row.CONCEPTO, row.CPTCNV);
}

inline QlcnvRow* convenioOf(const QlmlcRow& row) {
    return QLCNV.find<By<&QlcnvRow::RMPTO, &QlcnvRow::CONVENIO>>(row.RMPTO, row.CONVENIO);
}

inline const CpvRecord* calendarOf(const QlmlcRow& row) {
    using Key = By<&CpvRecord::CONVENIO, &CpvRecord::ANO, &CpvRecord::MES, &CpvRecord::PERIODO>;
    return QLCPV.find<Key>(row.CONVENIO, row.ANO, row.MES, row.PERIODO);
}

using ByThirdParty = By<&ProRecord::IDTERCERO>;

/// Whether the row has an accounting voucher.
inline bool isPosted(const QlmlcRow& row) {
    return !row.MCPCNS.empty();
}

/// The company's tax number without its check digit.
inline std::string companyNit() {
    const std::size_t hyphen = GLO.NIT.find('-');
    return hyphen == std::string::npos ? clip(GLO.NIT) : clip(left(trim(GLO.NIT.substr(0, hyphen)), 16));
}

/// Codes are kept upper-cased in the queues, so that finding them is blind to letter case.
template <class... Codes>
void upperCase(Codes&... codes) {
    ((codes = upper(codes)), ...);
}

}  // namespace convenios
