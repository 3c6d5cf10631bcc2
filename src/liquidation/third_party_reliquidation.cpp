// Zqrb:LiqPRO: re-liquidates the marked third parties among those with novelties in the period, in any convenio.
#include "shell/calendar_lock.h"
#include "shell/marked_list.h"
#include "shell/procedure_window.h"

namespace convenios {
namespace {

struct ThirdParty : MarkedRow {
    CString<21> CODIGO;
    CString<81> NOMBRE;
    /// Listed as for employees, though a third party has none of them.
    CString<2> ESTADO;
    Date F_INI, F_FIN;
    CString<21> CONVENIO;
};

class ThirdPartyReliquidation : public ProcedureWindow {
public:
    ThirdPartyReliquidation()
        : ProcedureWindow({"Zqrb:LiqPRO", "PRO", {"?Button2", "?Button3", "?Button4", "?Salir"}}) {}

private:
    Control layout() override {
        return Window("Liquidacion de Terceros de Convenios",
            Sheet(
                Tab("Por Tercero", List("?LIST1", {QEMP.markColumn(), {"Codigo", QEMP.CODIGO}, {"Nombre", QEMP.NOMBRE},
                                                      {"Estado", QEMP.ESTADO}, {"Fecha Inicial", QEMP.F_INI},
                                                      {"Fecha Final", QEMP.F_FIN}, {"Convenio", QEMP.CONVENIO}}))
                    .named("?TAB1"))
                .named("?SHEET1"),
            Buttons(QEMP.unmarkButton(), QEMP.invertButton(), Button("?Button4", "Liquidar", Icon::Run),
                CloseButton("?Salir")));
    }

    void opened() override {
        QEMP.attachTo(*this);
        on("?Button4", [this] { liquidateMarked(); });
        CargarTerceros();
    }

    void CargarTerceros() {
        const std::string statement =
            " SELECT * FROM PRO WHERE IDTERCERO IN(SELECT DISTINCT EMPLEADO FROM NVNV WHERE  ANO = " +
            FNSQLFMT(GLO.ANO) + " AND  MES = " + FNSQLFMT(GLO.MES) + " AND  PERIODO = " + FNSQLFMT(GLO.PRD) + " )";
        Rows rows = PRO.query(statement);
        if (rows.failed()) {
            setClipboard(statement);
            message(statement + " " + clip(rows.status().driverMessage));
        }
        while (rows.next()) {
            // A blank code would ask the policy for everybody.
            if (PRO.IDTERCERO.empty()) continue;
            ThirdParty& party = QEMP.add({});
            party.CODIGO = PRO.IDTERCERO;
            party.NOMBRE = PRO.RAZONSOCIAL;
        }
    }

    /// One that has been handed over keeps its mark and loses its box, and is not handed over again.
    void liquidateMarked() {
        const WaitCursor wait;
        for (ThirdParty& party : QEMP) {
            if (party.MARCA_ICON != BoxOn) continue;
            GLO.E_D = party.CODIGO;
            OLIQUIDACNV();
            // The user has been told once; the others keep their boxes.
            if (calendarClosed(currentCalendar())) break;
            party.MARCA_ICON = NoMark;
        }
    }

    MarkedList<ThirdParty> QEMP{"?LIST1", "?Button2", "?Button3"};
};

const Export exported("Zqrb:LiqPRO", Export::Window, Zqrb::LiqPRO);

}  // namespace

void Zqrb::LiqPRO() {
    ThirdPartyReliquidation().run();
}

}  // namespace convenios
