// What becomes of a finished report's pages: page files, mail, preview, printer and export.
#include <list>

#include "reports/procedure_report.h"
#include "shell/module.h"

namespace convenios {

void ProcedureReport::AskPreview() {
    try {
        ExportPreviewPages();
    } catch (const FileError& error) {
        ModuleErrors->report(error.what());
    }
    showPreview({pages_, *ModuleSettings, [this] { printPages(); },
        exportColumns_.empty() ? Handler() : [this] { exportRows(); }});
}

void ProcedureReport::ExportPreviewPages() {
    const bool mailed = sameText(KHD.DESTINO, "Email");
    if (pages_.empty() || !(mailed || sameText(KHD.DESTINO, "MetaFile"))) return;

    // Every file is written beside the one it replaces and put in place only once all are written, so that a full
    // disk leaves the earlier set whole and nothing of this one.
    const std::string base = clip(KHD.TMPFILE);
    std::string list = definition_.geometry + "\n";
    std::list<Replacement> files;
    Long number = 0;
    for (const auto& page : pages_) {
        const std::string copy = base + format(++number, "@n03") + ".wmf";
        writeFile(files.emplace_back(toPath(copy)).path(), pageBytes(page));
        list += copy + "\n";
    }
    writeFile(files.emplace_back(toPath(base + ".wsy")).path(), list);
    for (Replacement& file : files) file.commit();
    GLO.ARCHIVO_ASC = base + ".wsy";
    if (mailed) O_ENVIARMAIL(GLO.ARCHIVO_ASC, definition_.name, documentName());
}

/// "Legalizaciones 2026-03-01": the title and, where the headings show them, the periods, from first to last.
std::string ProcedureReport::documentName() const {
    if (!documentName_.empty()) return documentName_;
    std::string name = title_.empty() ? definition_.name : title_;
    const auto period = [](const std::string& year, const std::string& month, const std::string& number) {
        std::vector<std::string> parts;
        for (const std::string* part : {&year, &month, &number})
            if (!isBlank(*part)) parts.push_back(trim(*part));
        return join(parts, "-");
    };
    const std::string first = period(GLO.ANO_INI, GLO.MES_INI, GLO.PRD_INI);
    const std::string last = period(GLO.ANO_FIN, GLO.MES_FIN, GLO.PRD_FIN);
    if (isBlank(periodLine) || first.empty()) return name;
    return name + " " + (last.empty() || last == first ? first : first + " a " + last);
}

void ProcedureReport::printPages() const {
    const std::string name = documentName();
    if (KHD.DESTINO != "Disco") {
        device().print(pages_, KHD.GENPRINT, KHD.NCOPIAS, name);
        return WindowManager::tell("Se envió «" + name + "» a la impresora " + clip(KHD.GENPRINT) + ".");
    }
    KHD.SAVPRINTER = KHD.GENPRINT;
    device().writePdf(pages_, toPath(KHD.TMPFILE), name);
    WindowManager::tell("Se guardó «" + name + "» en " + clip(KHD.TMPFILE) + ".");
}

void ProcedureReport::exportRows() const {
    Queue<QhlRow> QHL;
    std::string numbers;
    for (const ExportColumn& column : exportColumns_) {
        const auto id = static_cast<Short>(QHL.size() + 1);
        QHL.add({id, column.heading, 100, column.picture});
        numbers += std::to_string(id) + ",";
    }
    const std::vector<std::string> settings = {
        numbers, ";", "Spanish", "", "1", "", std::to_string(QHL.size()), "HTML|EXCEL|WORD|ASCII|XML|", "REPORT"};
    KHD40::WINEXPEXCEL(QHL, QDAT, settings, exportTitle_,
        std::filesystem::current_path().string() + "\\" + OCHGCAMPO(definition_.name, ":", "_"));
}

}  // namespace convenios
