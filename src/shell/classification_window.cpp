// Wqrb:WinCla: lets the user choose, rank and bound the classifications in GLO.QCL.
#include "shell/procedure_window.h"

namespace convenios {
namespace {

// A classification on offer, with its column in the movement and in the employee table. Two
// columns are written with a comma between them.
struct Offer {
    const char* name;
    /// Empty where the table has no such classification.
    const char *movementColumn, *employeeColumn;
    const char* displayName = "";
};

// ClaseEmpleado appears twice, each time with one column empty, so that just one of the two is
// loaded and names in the queue stay unique. editRow finds its row by that name.
constexpr Offer offers[] = {
    {"Empleado", "MLC.EMPLEADO", "Empleado"},
    {"Tercero", "MLC.TERCERO", ""},
    {"Area", "MLC.Area", "EMP.Area"},
    {"Depto", "MLC.DPTO", "EMP.DPTO", "Departamento"},
    {"Ccosto", "MLC.CCOSTO", "EMP.CCOSTO", "Centro de Costo"},
    {"Oficio", "MLC.OFICIO", "EMP.OFICIO"},
    {"Ubicacion", "MLC.UBICACION", "EMP.UBICACION"},
    {"Grupo", "MLC.GRUPO", "EMP.GRUPO"},
    {"Subgrupo", "MLC.SUBGRUPO", "EMP.SUBGRUPO"},
    {"Nomina", "MLC.TIPO_NOM,MLC.CLASE_NOM", "EMP.TIPO_NOM,EMP.CLASE_NOM"},
    {"Nivel", "MLC.NIVEL", "EMP.NIVEL"},
    {"Seccion", "MLC.SECCION", "EMP.SECCION"},
    {"Sucursal", "MLC.SUC_CIA", "EMP.SUC_CIA"},
    {"Division", "MLC.DIVISION", "EMP.DIVISION"},
    {"Subdivision", "MLC.SUBDIVISION", "EMP.SUBDIVISION"},
    {"Proyecto", "MLC.PROYECTO", "EMP.PROYECTO"},
    {"ClaseEmpleado", "MLC.CLASE_EMP", ""},
    {"ClaseEmpleado", "", "EMP.CLASE_EMP", "Clase de Empleado"},
    {"Relacion Laboral", "MLC.REL_LABORAL", "EMP.REL_LABORAL"},
    {"Relacion Sindical", "MLC.REL_SINDICAL", "EMP.REL_SINDICAL"},
};

// Needed after loading and after an edit, since either can change the fields the rows are ordered
// by.
void sortCriteria() {
    GLO.QCL.sort<Descending<QclRow::LLAVE_ORD>>();
}

// Gives the row of the structure index named in GLO.TRCINDICECIA priority 1 and the bounds held in
// the globals, provided the feature is active. Other rows stay as they are.
void PreseleccionEstructura(QclRow& row) {
    if (GLO.ACTIVAEMPRESTRUC == 0 || !sameText(GLO.TRCINDICECIA, row.CLASIFICA)) return;
    row.CNS = row.CNS_ORD = 1;
    row.DESDE = GLO.CIA_TRC_D;
    row.HASTA = GLO.CIA_TRC_H;
    row.INDICETRC = GLO.TRCINDICECIA;
}

void AgregarClasificacion(const Offer& offer, std::string_view column) {
    // Called for the definition it leaves in DTR; the next lines read the company flag and the
    // prompt from there.
    VERDTR(offer.name);
    QclRow row{.CLASIFICA = offer.name, .CAMPO = column, .CLASIFICA_ORD = offer.name, .IND_CIA = DTR.IND_CIA != 0};
    // The prompt in DTR wins, then the display name, then the plain name: without a prompt, Depto
    // shows "Departamento" and Area shows "Area".
    row.NOMBRE = !isBlank(DTR.DFPROMPT) ? DTR.DFPROMPT.c_str() : *offer.displayName ? offer.displayName : offer.name;
    PreseleccionEstructura(row);
    GLO.QCL.add(std::move(row));
}

void CargarClasificaciones() {
    const ReadCache indexes;
    for (const Offer& offer : offers) {
        // Type "E" takes the employee columns and any other value the movement ones. Tercero has
        // no employee column, so it is left out for "E".
        const std::string_view column = sameText(GLO.TIPCLASIF, "E") ? offer.employeeColumn : offer.movementColumn;
        if (!column.empty()) AgregarClasificacion(offer, column);
    }
    sortCriteria();
}

class ClassificationWindow : public ProcedureWindow {
public:
    ClassificationWindow()
        : ProcedureWindow({"Wqrb:WinCla", "BCO EMP MLQ MLC BCT BCU", {"?Button2", "?Button3", "?Cancel"}}) {}

private:
    Control layout() override {
        QclRow& row = GLO.QCL;
        const Control list =
            List("?LIST1", {{"Prioridad", row.CNS, "@n3"}, {"Nombre", row.NOMBRE}, {"Desde", row.DESDE},
                               {"Hasta", row.HASTA}, {"", row.CAMPO}, {"Clasificacion", row.CLASIFICA}});
        return Window("Seleccion de Campos de Clasificacion",
            Sheet(Tab("Indicar Forma de Clasificacion", list).named("?TAB1")).named("?SHEET1"),
            Buttons(Button("?Button2", "Indicar Clasificacion", Icon::Edit),
                DefaultButton("?Button3", "Continuar con Informe"), CancelButton()));
    }

    void opened() override {
        // A queue that already has rows is kept, so earlier priorities and bounds show again. The
        // classification type counts only when the queue is filled.
        if (GLO.QCL.empty()) CargarClasificaciones();
        attach("?LIST1", GLO.QCL);
        on("?Button2", [this] { editRow(); });
        on("?Button3", [this] { proceed(); });
        onRowActivated("?LIST1", "?Button2");
    }

    /// A new priority moves the row, and the highlight goes with it.
    void editRow() {
        // The form works on the queue's buffer, so the highlighted row must be loaded before it
        // runs.
        GLO.QCL.get(choice("?LIST1").value());
        Wqrb::FrmQCL();
        sortCriteria();
        // The sort may have moved the row, so it is found again by the name still in the buffer.
        const auto edited = std::ranges::find(GLO.QCL, GLO.QCL.CLASIFICA, &QclRow::CLASIFICA);
        setChoice("?LIST1", std::distance(GLO.QCL.begin(), edited));
    }

    void proceed() {
        // Clears any condition and order left from before.
        GLO.FILTRADO = GLO.ORDEN = "";
        if (std::ranges::none_of(GLO.QCL, &QclRow::chosen))
            message("No Indico Clasificacion", "Atencion", MessageIcon::Exclamation);
        // Choosing nothing only brings a message. Completed is also what makes
        // chooseClassification keep the queue.
        close(Response::Completed);
    }
};

const Export exported("Wqrb:WinCla", Export::Window, Wqrb::WinCla);

}  // namespace

void Wqrb::WinCla() {
    ClassificationWindow().run();
}

}  // namespace convenios
