// The framework's services for reports: the output destination, the preview, page stamps and mail.
#pragma once

#include <functional>
#include <string_view>

#include "print/device.h"
#include "runtime/managers.h"

namespace convenios {

/// The output dialog for the report in `KHD.PROCESO`. It leaves `KHD.DESTINO`, `KHD.TMPFILE` and the other output
/// settings; when it is cancelled, `KHD.PROCESO` is blank. The file that it proposes is named after `document`, or
/// else after the procedure.
void O_GETDEV(std::string_view document = {});

/// The name of a document as a file name that every file system takes.
std::string fileNameOf(std::string_view document);

void CONTEOPAGINAS(const std::filesystem::path& page, int count, int number);

/// Asks for the recipients and mails them the pages of a page list (".wsy") as one PDF.
/// `title` names the report in the mail, and its attachment; the procedure's name does when it is blank.
void O_ENVIARMAIL(std::string_view pageList, std::string_view procedure, std::string_view title = {});

struct Preview {
    const print::PageFiles& pages;
    /// Keeps the zoom from one preview to the next.
    INIClass& settings;
    /// Throws when the pages cannot be printed; the user is told and the preview stays.
    std::function<void()> print;
    /// Without it there is no "Exportacion".
    std::function<void()> exportRows = {};
};

void showPreview(const Preview& preview);

}  // namespace convenios
