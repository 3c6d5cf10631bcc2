// Zqrb:RptCompSumMLCe, Zqrb:RptCompSumMLCMan and Zqrb:RptCompSumMLC_KVDRX: the three forms of the legalization.
#include "billing/legalization.h"

namespace convenios {
namespace {

using V = BillingValues;

/// A total that shows even when it is 0.
constexpr const char* always = "@n-14.2";

const Export plain("Zqrb:RptCompSumMLCe", Export::Report, Zqrb::RptCompSumMLCe);
const Export complete("Zqrb:RptCompSumMLCMan", Export::Report, Zqrb::RptCompSumMLCMan);
const Export clientVariant("Zqrb:RptCompSumMLC_KVDRX", Export::Report, Zqrb::RptCompSumMLC_KVDRX);

}  // namespace

void Zqrb::RptCompSumMLCe() {
    const LegalizationForm form{
        .name = "Zqrb:RptCompSumMLCe",
        .geometry = "#REPORT,AT(365,1344,10448,6844),PAPER(PAPER:LETTER)#DETAIL,AT(,,,1052)",
        .title = "Legalizaciones Especial",
        .builder = ZQRB::CREARQ,
        .points = 7,
        .titlePoints = 7,
        .texts = {.nit = 700,
            .beneficiary = 1600,
            .detail = 1450,
            .address = 1150,
            .telephone = 720,
            .reference = 700,
            .date = 530},
        .amounts =
            {
                {"", "Vr Bruto", 760, &V::VR_BRUTO, always},
                {"", "Vr Iva", 680, &V::VR_IVA, always},
                {"Impuesto", "al Consumo", 680, &V::VR_HIPOCON, always},
                {"", "Vr RetFuente", 680, &V::VR_RETFUENTE, always},
            },
        .plain = true,
    };
    Legalization(form).run();
}

void Zqrb::RptCompSumMLCMan() {
    const LegalizationForm form{
        .name = "Zqrb:RptCompSumMLCMan",
        .geometry = "#REPORT,AT(177,1313,10625,6875),PAPER(PAPER:LETTER)#DETAIL,AT(,,,1052)",
        .title = "Legalizaciones Especial Completo",
        .builder = ZQRB::CREARQ,
        .points = 6,
        // Twelve amounts: each heading reads whole at six points, the two words of "Vr RetFuente" and "Valor Reteica"
        // one over the other, and stands two blanks (48) or more from the one before it. The texts keep the widths in
        // which a name, a telephone and a detail of some words read whole; an address takes a second line sooner.
        .titlePoints = 6,
        .texts = {.nit = 490,
            .beneficiary = 675,
            .detail = 700,
            .address = 545,
            .telephone = 540,
            .reference = 468,
            .date = 470},
        .amounts =
            {
                {"", "Vr Bruto", 600, &V::VR_BRUTO},
                {"", "Vr Iva", 545, &V::VR_IVA},
                {"Impuesto", "al Consumo", 523, &V::VR_HIPOCON},
                {"Reteiva", "Rég. Simp.", 477, &V::VR_REGSIMP},
                {"Reteiva", "Rég. Común", 537, &V::VR_REGCOMU},
                {"Vr", "RetFuente", 470, &V::VR_RETFUENTE},
                {"Tarifa", "Reteica", 343, nullptr},
                {"Valor", "Reteica", 440, &V::VR_RETICA, always},
                {"Estampilla", "Prohospital", 505, &V::VR_EST_PROH, always},
                {"Estampilla", "Prodesarrollo", 588, &V::VR_EST_PROD, always},
                {"Estampilla", "Proanciano", 500, &V::VR_EST_PROA, always},
                {"Estampilla", "Propolitécnico", 624, &V::VR_EST_PROP, always},
            },
    };
    Legalization(form).run();
}

void Zqrb::RptCompSumMLC_KVDRX() {
    const LegalizationForm form{
        .name = "Zqrb:RptCompSumMLC_KVDRX",
        .geometry = "#REPORT,AT(177,1313,10677,6875),PAPER(PAPER:LETTER)#DETAIL,AT(,,,1052)",
        .title = "Legalizaciones KVDRX",
        .builder = ZQRB::CREARQ1,
        .points = 7,
        .titlePoints = 7,
        .texts = {.nit = 700,
            .beneficiary = 1500,
            .detail = 1300,
            .address = 0,
            .telephone = 0,
            .reference = 650,
            .date = 530},
        .amounts =
            {
                {"", "Vr Bruto", 760, &V::VR_BRUTO},
                {"", "Vr Iva", 580, &V::VR_IVA, "@n-16b", "@n-16b"},
                {"Impuesto", "al Consumo", 650, &V::VR_HIPOCON},
                {"Retenciones", "Exterior", 660, &V::VR_REL_EST},
                {"Reteiva", "Rég. Comun", 660, &V::VR_REGCOMU},
                {"Valor", "RetFuente", 650, &V::VR_RETFUENTE},
                {"Valor", "Reteica", 620, &V::VR_RETICA, always},
                {"", "Estampilla", 620, &V::VR_EST_PROT, always},
            },
    };
    Legalization(form).run();
}

}  // namespace convenios
