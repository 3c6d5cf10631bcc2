// The legalization of supplies: each row with its beneficiary and taxes, the totals, and the auditor's signature.
#pragma once

#include <deque>

#include "billing/chart.h"
#include "billing/supply_summary.h"

namespace convenios {

/// What tells one of the three legalizations from the others. Its columns stand side by side in the widths given.
struct LegalizationForm {
    /// The texts that begin a row. One of width 0 is left out.
    struct TextWidths {
        int nit, beneficiary, detail, address, telephone, reference, date;
    };
    struct Amount {
        const char *upperCaption, *caption;
        int width;
        /// Null for the rate of the ICA withholding, which is a text and has no total.
        ValueColumn column;
        const char* totalPicture = "@n-14.2b";
        const char* picture = "@n-12.2b";
    };

    std::string name, geometry;
    /// What the document is called, the variant's name with it, so that no variant's file replaces another's.
    std::string title;
    void (*builder)(Byte decompose, Byte trace);
    double points, titlePoints;
    TextWidths texts;
    /// The billed value takes the room that they leave.
    std::vector<Amount> amounts;
    /// The plain form names the suite and the grouping, and has its convenio heading at the left, with a sum.
    bool plain = false;
};

class Legalization : public SupplySummary {
public:
    explicit Legalization(LegalizationForm form);

private:
    struct Total {
        ValueColumn column;
        Decimal<6> sum = {};
    };
    /// The lines that share the columns.
    struct Grid {
        Line upperTitles, titles, movement, total, summary;
        int x = 0;
    };

    void addText(const char* caption, int room, Item item);
    void addAmount(const LegalizationForm::Amount& amount);
    void layColumns();
    Band convenioHeading();
    std::vector<Line> signature() const;

    ReportLayout layout() override;
    Bands bands() override;
    void build() override;
    void CargarClasificadores() override;
    void takeRow() override;

    const LegalizationForm form_;
    Grid grid_;
    std::deque<Total> totals_;
    const String<16> NIT = companyNit();
    CString<251> DSC_CONVENIO, DSC_AREA;
};

}  // namespace convenios
