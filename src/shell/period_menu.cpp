/*
 * Asks for a convenio, year, month and period, and shows the run button only while none of them is
 * blank. Two lookups resolve the convenio and the calendar row, and each then has `offerButton`
 * judge the four globals again. The button calls the definition's target directly, and the target
 * finds the choice in those globals.
 */
#include "shell/period_menu.h"

namespace convenios {

PeriodMenu::PeriodMenu(Definition definition)
    : ProcedureWindow({definition.procedure, "CNV NOM CPR CVR CPV",
          {"?GLO:CONVENIO", "?CallLookup", "?GLO:ANO", "?GLO:MES", "?GLO:PRD", "?CallLookup:2", "?Button5", "?Help",
              "?Close"}}),
      definition_(std::move(definition)) {}

Control PeriodMenu::layout() {
    const auto& tips = definition_.tips;
    return Window(definition_.title,
        Sheet(Tab("General", Row("Convenio :", Entry(GLO.CONVENIO).withTip(tips[0]), LookupButton("?CallLookup")),
            Row("Periodo :", Entry(GLO.ANO).withTip(tips[1]), Entry(GLO.MES).withTip(tips[2]),
                Entry(GLO.PRD).withTip(tips[3]), LookupButton("?CallLookup:2")))),
        Buttons(DefaultButton("?Button5", definition_.buttonText, Icon::Run), HelpButton(), CloseButton()));
}

void PeriodMenu::opened() {
    lookup({"?GLO:CONVENIO", "?CallLookup", CNV, "CONVENIO", ZQ1RB::BRWCNV, {}, [this] { offerButton(); }});
    // The list yields a whole calendar row, so the month and period are copied from the CPV buffer
    // before the button is judged.
    lookup({"?GLO:ANO", "?CallLookup:2", CPV, "ANO", definition_.calendarList, {}, [this] {
                GLO.MES = CPV.MES;
                GLO.PRD = CPV.PERIODO;
                offerButton();
            }});
    on("?Button5", definition_.target);
    // The globals may still hold an earlier choice, which makes the button available at once.
    offerButton();
}

void PeriodMenu::offerButton() {
    show("?Button5", !isBlank(GLO.CONVENIO) && !isBlank(GLO.ANO) && !isBlank(GLO.MES) && !isBlank(GLO.PRD));
}

}  // namespace convenios
