// The window in which an administrator denies controls of a procedure to a group.
#include "data/globals.h"
#include "data/tables.h"
#include "suite/rights.h"
#include "ui/layout.h"
#include "ui/window_manager.h"

namespace convenios {
namespace {

using namespace ui;

// `code` is always two characters: the first and the second go to separate columns of KHD_CONTROL,
// and two blanks stand for no row at all.
struct Restriction {
    const char *text, *code;
};

// `describe` picks entries by their position, 0 to 3, and the buttons are numbered by it, so the
// order matters.
constexpr Restriction restrictions[] = {
    {"Sin restricción", "  "}, {"Deshabilitado", "1D"}, {"Oculto", "1O"}, {"Deshabilitado al cambiar", "2D"}};

// "1D" in either letter case gives entry 1 and any other code starting with 1 gives entry 2. A
// code starting with 2 gives entry 3, except "2 ", which like everything else counts as
// unrestricted.
std::string describe(const std::string& code) {
    if (code.starts_with('1')) return restrictions[upper(code) == "1D" ? 1 : 2].text;
    return restrictions[code.starts_with('2') && code != "2 " ? 3 : 0].text;
}

/// What the user knows a control of the procedure's window by: its prompt, its text or its tip.
std::string captionOf(const std::string& name) {
    // Looks in whatever window is current, so it has to run while that is still the procedure's.
    WindowManager& window = *WindowManager::current();
    const Control& control = window.control(window.has(name + ":Prompt") ? name + ":Prompt" : name);
    return control.text.empty() || control.text == "..." ? control.tip : replaceAll(control.text, "&", "");
}

/// Each change is written at once, and counts from the next time the procedure starts.
class FieldSecurityEditor : public WindowManager {
public:
    explicit FieldSecurityEditor(const std::vector<std::string>& controls) {
        // The captions are gathered before `open`, because they come from the window that is
        // current until then.
        for (const std::string& name : controls) rows_.add({name, captionOf(name), {}});
        open(layout());
        attach("?LIST", rows_);
        load();
        on("?GRUPO", [this] { load(); });
        // Capturing the entry by reference is sound because the array lives as long as the
        // program.
        for (const Restriction& restriction : restrictions)
            on(buttonOf(restriction), [this, &restriction] { restrict(restriction.code); });
    }

private:
    struct ControlRow {
        std::string name, caption, restriction;
    };

    // The number is the entry's place in the array, so "Oculto" gets "?Restriccion:2". It needs a
    // reference to the element itself; a copy would give a meaningless distance.
    static std::string buttonOf(const Restriction& restriction) {
        return "?Restriccion:" + std::to_string(&restriction - restrictions);
    }

    Control layout() {
        Control groups = Drop(group_, "").named("?GRUPO");
        // UNION gives a group once even when it appears in both tables, and also lists one that
        // has users but no permissions, or the reverse.
        for (Rows rows = Rows("SELECT GRUPO FROM KHD_USUARIO UNION SELECT GRUPO FROM KHD_PERMISO ORDER BY 1").orThrow();
             rows.next();)
            groups.items.push_back({rows.text(0), rows.text(0)});
        Control choices = Row();
        for (const Restriction& restriction : restrictions)
            choices.children.push_back(Button(buttonOf(restriction), restriction.text));
        return Window("Seguridad de campos de " + procedure_, Row("&Grupo :", groups),
            List("?LIST", {{"Control", rows_.name}, {"Texto", rows_.caption}, {"Restricción", rows_.restriction}}),
            choices, Buttons(CloseButton()));
    }

    void load() {
        for (ControlRow& row : rows_) row.restriction = describe(LEERSCC(KHD.APLICACION, procedure_, row.name, group_));
    }

    void restrict(std::string_view code) {
        const auto chosen = choice("?LIST");
        if (!chosen) return;
        const std::string& name = rows_[*chosen].name;
        // The old row goes and the new one comes in a single transaction, committed only when
        // neither statement has failed.
        Transaction transaction;
        sql::session()
            .write("DELETE FROM KHD_CONTROL WHERE GRUPO = $1 AND UPPER(PROCESO) = $2 AND UPPER(CONTROL) = $3",
                std::array{toCell(group_), toCell(upper(procedure_)), toCell(upper(name))})
            .orThrow();
        // Lifting a restriction is just the deletion. Otherwise the code is split, "2D" being
        // stored as "2" and "D".
        if (!isBlank(code)) {
            KHD_CONTROL.record() = {group_, procedure_, name, code.substr(0, 1), code.substr(1)};
            KHD_CONTROL.insert().orThrow();
        }
        transaction.commit();
        // Reads the restrictions back rather than editing the row, so the list shows what LEERSCC
        // now answers.
        load();
    }

    // Both are set before the constructor's body runs, which `layout` and `load` rely on; the
    // group then changes with the drop list.
    std::string procedure_ = KHD.PROCESO;
    std::string group_ = KHD.GRUPO;
    Queue<ControlRow> rows_;
};

}  // namespace

void KHD045(const std::vector<std::string>& controls) {
    FieldSecurityEditor(controls).takeEvents();
}

}  // namespace convenios
