#include "menu_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "data/globals.h"
#include "data/tables.h"
#include "desktop/icons.h"
#include "desktop/qt_text.h"
#include "shell/progress_area.h"
#include "suite/rights.h"
#include "suite/selection_lists.h"
#include "ui/messages.h"
#include "ui/window_manager.h"

namespace convenios {
namespace {

using desktop::qt;
using ui::Icon;

/// Tells the user, before any window opens, when the procedure is refused its right.
bool mayStart(const Export& procedure) {
    if (procedure.kind == Export::Computation || O_VERIFI(KHD.USUARIO, KHD.APLICACION, procedure.name)) return true;
    tellRefused();
    return false;
}

bool selectCalendarAndConcept() {
    GLO.CONVENIO = "";
    if (!selectFrom(ZQ1RB::SLCCPV)) return false;
    GLO.CONVENIO = CPV.CONVENIO;
    GLO.ANO = CPV.ANO;
    GLO.MES = CPV.MES;
    GLO.PRD = CPV.PERIODO;
    return selectFrom(ZQ1RB::SLCCPTVCNV);
}

/// The query itself opens no window over an empty table.
bool anyMessages() {
    if (MGL.records() > 0) return true;
    ui::message("No hay mensajes de liquidación.", "Mensajes");
    return false;
}

/// The window checks the convenio and period left by the last procedure, and complains unless it finds a format too.
bool proposeFormat() {
    if (CNV.lookup(GLO.CONVENIO)) GLO.INFORME = CNV.FORMATO;
    return true;
}

struct Item {
    const char *text, *procedure;
    Icon icon;
    bool (*select)() = nullptr;
};

struct Section {
    const char* title;
    std::vector<Item> items;
};

const std::vector<Section> sections = {
    {"1. Novedades", {{"Grabar &novedades", "Zqrb:WndNVNV", Icon::Edit},
                         {"&Generar novedades de suministros", "Zqrb:WinGenNVNV", Icon::Run},
                         {"&Actualizar empleados de los convenios", "Zqrb:WinActEMPV", Icon::Run}}},
    {"2. Liquidación",
        {{"&Liquidar o reliquidar", "Wqrb:LiqCNV", Icon::Run}, {"Consultar el &movimiento", "Wqrb:Mnu", Icon::Search},
            {"Consultar un c&oncepto", "Wqrb:LiqMLCcptv", Icon::Search, selectCalendarAndConcept},
            {"Mensa&jes de la liquidación", "xWqrb:LiqMGL", Icon::Search, anyMessages}}},
    {"3. Informes", {{"Distribución de &horas y suministros", "Wqrb:WinDisHoras", Icon::Print},
                        {"Comparativo de nómina y fact&uración", "Zqrb:WinCompMLC_MLQ", Icon::Print},
                        {"&Soporte de facturación", "Wqrb:WinSoporte", Icon::Print}}},
    {"4. Cierre y facturas", {{"&Cerrar y facturar", "Wqrb:CierreCNV", Icon::Accept},
                                 {"&Imprimir facturas de un convenio", "Zqrb:WinFacImp", Icon::Print, proposeFormat},
                                 {"Imprimir facturas por &formato", "Wqrb:WinFacImpForm", Icon::Print},
                                 {"Imprimir facturas por &plantilla", "Wqrb:WinFacMLC", Icon::Print}}},
};

QLabel* plainLabel(const std::string& text, qreal scale, QFont::Weight weight) {
    auto* label = new QLabel(qt(text));
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setWeight(weight);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

MenuWindow::MenuWindow(std::string user, const std::string& database) : user_(std::move(user)) {
    setWindowTitle("Convenios");
    setStyleSheet("QGroupBox#section > QPushButton { text-align: left; padding: 7px 14px; }");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(18, 14, 18, 12);
    grid->setSpacing(12);
    grid->addWidget(
        plainLabel(GLO.EMPRESA.empty() ? "Convenios" : GLO.EMPRESA.c_str(), 1.5, QFont::DemiBold), 0, 0, 1, 2);
    for (int index = 0; index < std::ssize(sections); ++index) {
        auto* box = new QGroupBox(sections[index].title);
        box->setObjectName("section");
        auto* column = new QVBoxLayout(box);
        for (const Item& item : sections[index].items) {
            auto* button = new QPushButton(desktop::iconOf(item.icon), QString(" ") + item.text);
            button->setAutoDefault(true);
            const Export* const procedure = exportedProcedures().at(upper(item.procedure));
            // Pressed by its letter, it has not taken the focus, to which the menu returns all the same.
            connect(button, &QPushButton::clicked, this, [this, procedure, &item, button] {
                button->setFocus(Qt::ShortcutFocusReason);
                start(*procedure, item.select);
            });
            column->addWidget(button);
        }
        column->addStretch();
        grid->addWidget(box, 1 + index / 2, index % 2);
    }
    grid->addWidget(plainLabel("Usuario: " + user_ + "    Base de datos: " + database, 0.9, QFont::Normal), 3, 0, 1, 2);
}

void MenuWindow::start(const Export& procedure, bool (*select)(), std::function<void()> finished) {
    if (desktop_.running()) return;
    const auto prepare = [&procedure, select] {
        // Or a closing would open on "Liquidación terminada".
        LimpiarProgreso();
        return mayStart(procedure) && (!select || select());
    };
    // The procedure's windows are the menu's children, so the focus would fall to the first button once they close.
    const QPointer<QWidget> opener = focusWidget();
    desktop_.start([this, &procedure, prepare] { startProcedure(procedure, user_, prepare); },
        [this, opener, finished = std::move(finished)] {
            activateWindow();
            if (opener) opener->setFocus(Qt::OtherFocusReason);
            if (finished) finished();
        });
}

void MenuWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(!desktop_.running());
}

}  // namespace convenios
