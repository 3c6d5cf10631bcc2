#include "invoicing/format_call.h"

#include "shell/plugin_call.h"
#include "shell/procedure_window.h"
#include "shell/run_log.h"

namespace convenios {
namespace {

std::string pathAsDefined(std::string_view name) {
    return clip(GLO.PATHDLL) + clip(name) + ".dll";
}

void tellFailure(const Plugin::Result& result, const std::string& path) {
    if (result.failed())
        message(path, "Error " + std::to_string(result.code) + " de Ejecución del Proceso", MessageIcon::Exclamation);
}

}  // namespace

bool readFormat(std::string_view code) {
    if (LGJ.lookup(code)) return true;
    message("Informe de Facturacion No definido " + clip(code), "Revise Informes Columnarios ", MessageIcon::Stop);
    return false;
}

FormatCall::FormatCall(Spelling spelling)
    : spelling_(spelling), override_(LEERVSV("Zqrb:DllImp", "Impresion facturas Clasificada", "Alfanumerica")) {}

void FormatCall::LlamarFormato(std::string_view code, const std::string& text) const {
    if (!readFormat(code)) return;
    const std::string entry = clip(LGJ.FMT_CIR), name = override_.empty() ? entry : override_;
    const auto logSize = startRunLog("Para la Factura de Convenios " + entry + " " + clip(LGJ.TITULO));
    const Plugin module(GLO.PATHDLL, name);
    if (!module.exists())
        return message(" Dll No ubicado " + pathAsDefined(name), "Revise LGJ " + entry, MessageIcon::Exclamation);

    GLO.STRING = text;
    // A module that stands in for every format is entered twice: under the format's name, which it may lack, and
    // then under its own.
    Plugin::Result result = callGuarded(module, entry + "@F");
    if (!override_.empty()) result = callGuarded(module);
    tellFailure(result, spelling_ == Spelling::Capitals ? module.path() : pathAsDefined(name));
    MostrarBitacora(logSize);
}

void callTemplate(std::string_view code) {
    const Plugin module(GLO.PATHDLL, code);
    const std::string path = pathAsDefined(code);
    if (!module.exists()) return message("Formato de Cheques no encontrada " + path, "Revise", MessageIcon::Stop);
    tellFailure(callGuarded(module), path);
}

}  // namespace convenios
