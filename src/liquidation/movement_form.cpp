// Zqrb:frmMLC: adds, changes, deletes or shows the row of liquidated movement in MLC.
#include "shell/calendar_lock.h"
#include "shell/form_window.h"

namespace convenios {
namespace {

// The entries work on MLC itself, so what the user types is already in the record when writeRow
// asks calendarOfRow for the calendar.
Control generalTab() {
    return Tab("General", Row("Consecutivo :", Entry(MLC.CNS)), Row("Convenio :", Entry(MLC.CONVENIO)),
        Row("Empleado :", Entry(MLC.EMPLEADO)), Row("Tercero :", Entry(MLC.TERCERO)), Row("Año :", Entry(MLC.ANO)),
        Row("Mes :", Entry(MLC.MES)), Row("Periodo :", Entry(MLC.PERIODO)), Row("Concepto :", Entry(MLC.CPTCNV)),
        Row("Fecha de Liquidación :", Spin(MLC.F_LIQ, "@d6.")), Row("Horas :", Entry(MLC.HORAS, "@n9.2")));
}

// VALOR has a minus in its picture because an amount may be negative; the pictures of HORAS,
// SALPRO, BASE and POR_BASE have none.
Control secondGeneralTab() {
    return Tab("General (cont.)", Row("Valor :", Entry(MLC.VALOR, "@n-18.2")),
        Row("Concepto de Nomina :", Entry(MLC.CONCEPTO)), Row("Tipo de Nómina :", Entry(MLC.TIPO_NOM, "@s2")),
        Row("Clase de Nómina :", Entry(MLC.CLASE_NOM, "@s2")), Row("Centro de Costo :", Entry(MLC.CCOSTO)),
        Row("Departamento :", Entry(MLC.DPTO)), Row("Area:", Entry(MLC.AREA)), Row("Turno:", Entry(MLC.TURNO, "@s2")),
        Row("Horario:", Entry(MLC.HORARIO, "@s2")), Row("Oficio:", Entry(MLC.OFICIO, "@s12")));
}

Control structureTab() {
    return Tab("Estructura", Row("Grupo :", Entry(MLC.GRUPO, "@s16")), Row("Subgrupo :", Entry(MLC.SUBGRUPO, "@s16")),
        Row("Ubicación Geografica :", Entry(MLC.UBICACION, "@s16")), Row("Nivel :", Entry(MLC.NIVEL, "@s16")),
        Row("Seccion :", Entry(MLC.SECCION, "@s16")), Row("Sucursal :", Entry(MLC.SUC_CIA, "@s16")),
        Row("Division :", Entry(MLC.DIVISION)), Row("Subdivision :", Entry(MLC.SUBDIVISION)),
        Row("Proyecto:", Entry(MLC.PROYECTO)), Row("Clase de Empleado :", Entry(MLC.CLASE_EMP)));
}

// POR_BASE closes the form, and securedControls stops at that name: a field placed after it in the
// record and shown here would not come under field security.
Control secondStructureTab() {
    return Tab("Estructura", Row("Relación Laboral :", Entry(MLC.REL_LABORAL, "@s12")),
        Row("Relación Sindical :", Entry(MLC.REL_SINDICAL, "@s12")),
        Row("Tipo de Contrato :", Entry(MLC.TP_CONTR, "@s2")), Row("Caja de Compensación :", Entry(MLC.CDG_CCF, "@s2")),
        Row("Salario Promedio", Entry(MLC.SALPRO, "@n10.2")), Row("BASE:", Entry(MLC.BASE, "@n10.2")),
        Row("POR BASE:", Entry(MLC.POR_BASE, "@n10.2")));
}

/// The form shows the record's fields up to POR_BASE. All but the date are under field security.
std::vector<std::string> securedControls() {
    std::vector<std::string> names;
    for (const Field& field : layoutOf<MlcRecord>()) {
        if (field.name != "F_LIQ") names.push_back("?MLC:" + std::string(field.name));
        // Tested after the push, so that POR_BASE itself is still secured. The loop follows the
        // order of the fields in MlcRecord.
        if (field.name == "POR_BASE") break;
    }
    names.insert(names.end(), {"?OK", "?Cancel", "?Help"});
    return names;
}

const char* caption(Request request) {
    switch (request) {
        case Request::View: return "View Record";
        case Request::Insert: return "Record Will Be Added";
        case Request::Change: return "Record Will Be Changed";
        default: return "Formulario Movimiento Liquidado Convenio";
    }
}

// Reads MLC as it stands at the moment of the call: the stored calendar when the form is built,
// the one the user typed when the row is written.
CalendarId calendarOfRow() {
    return {clip(MLC.CONVENIO), clip(MLC.ANO), clip(MLC.MES), clip(MLC.PERIODO)};
}

// Remembers the row's calendar and key before the user can edit them. On writing, writeRow sets
// these against what MLC then holds, so that a row moved to another calendar or given another
// number is still checked as the row it was.
class MovementForm : public FormWindow {
public:
    // MLC must already hold the row to be changed, deleted or shown, since the calendar and key
    // are copied from it here.
    MovementForm()
        : FormWindow({"Zqrb:frmMLC", "MLC", securedControls()}, MLC, {.historyKey = "Ctrl+H", .asksOnCancel = true}),
          opened_(calendarOfRow()),
          row_(MLC.CNS) {}

private:
    Control layout() override {
        return Window(caption(request()), Sheet(generalTab(), secondGeneralTab(), structureTab(), secondStructureTab()),
            Buttons(DefaultButton("?OK", "&Aceptar").withTip("Accept data and close the window"),
                CancelButton("?Cancel", "&Cancelar").withTip("Cancel operation"),
                HelpButton("&Ayuda").withTip("See Help Window")));
    }

    void opened() override {
        // The base goes first, so that the date ends up editable whatever the base set for it.
        FormWindow::opened();
        control("?MLC:F_LIQ").readOnly = false;
    }

    /// The row leaves the calendar it was in and enters the one it names; neither may be closed. An invoiced row
    /// stays as its invoice was totalled.
    Status writeRow(const std::function<Status()>& write) override {
        std::vector<CalendarId> calendars;
        // An insert checks the calendar named, a delete the one left, a change both. Moving a row
        // from period 3 to period 4 passes 3 and then 4; a change that does not move it passes the
        // same calendar twice.
        if (request() != Request::Insert) calendars.push_back(opened_);
        if (request() != Request::Delete) calendars.push_back(calendarOfRow());
        // The invoice is looked up inside the callback, not before it, so that the answer still
        // holds when the row is written.
        return writeHolding(calendars, [&] {
            if (request() == Request::Insert) return write();
            // Asks by the key the row was opened with, because MLC.CNS can be edited on the form
            // and might name another row.
            if (const std::string invoice = invoiceOf(row_); !invoice.empty())
                return Status{Status::Refused,
                    "El movimiento está en la factura " + invoice + "; no se puede cambiar ni borrar."};
            return write();
        });
    }

    /// The invoice of the stored row, as read under the lock; blank however it is stored.
    static std::string invoiceOf(const std::string& cns) {
        const sql::Cell key[] = {cns};
        const auto rows = sql::session().selectNow("SELECT REFERENCIA2 FROM MLC WHERE CNS = $1", key);
        // A row that is no longer stored counts as one without an invoice, and the outcome is left
        // to the write itself.
        return rows->empty() ? std::string() : clip(sql::textOf(rows->front().front()));
    }

    CalendarId opened_;
    // MLC.CNS as it was when the form was built.
    std::string row_;
};

const Export exported("Zqrb:frmMLC", Export::Window, Zqrb::frmMLC);

}  // namespace

void Zqrb::frmMLC() {
    MovementForm().run();
}

}  // namespace convenios
