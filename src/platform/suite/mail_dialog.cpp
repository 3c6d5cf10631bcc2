// Asks for the recipients of a report and mails it.
#include "data/globals.h"
#include "office/mail.h"
#include "runtime/files.h"
#include "suite/report_services.h"
#include "suite/support.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/window_manager.h"

namespace convenios {
namespace {

using namespace ui;

/// The first line of a page list is the report's geometry.
print::PageFiles listedPages(std::string_view pageList) {
    const std::vector<std::string> lines = split(readFile(toPath(pageList)), '\n');
    print::PageFiles pages;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (!lines[i].empty()) pages.push_back(toPath(lines[i]));
    return pages;
}

/// It stays open when the mail is not accepted, so that an address can be corrected.
class MailDialog : public WindowManager {
public:
    MailDialog(std::string_view pageList, std::string_view procedure) : pageList_(pageList), procedure_(procedure) {
        open(Window("Enviar por correo", Row("&Para :", Entry(recipients_).named("?PARA")),
            Row("", "Separe varias direcciones con comas."), Buttons(DefaultButton("?OK", "&Enviar"), CancelButton())));
        on("?OK", [this] { send(); });
    }

private:
    void send() {
        office::Mail mail;
        mail.server = LEERVSV("SYS:SmtpUrl", "Servidor de correo", "Alfanumerica");
        mail.from = LEERVSV("SYS:SmtpFrom", "Remitente del correo", "Alfanumerica");
        if (mail.server.empty() || mail.from.empty())
            throw std::runtime_error("Defina el servidor y el remitente en las variables SYS:SmtpUrl y SYS:SmtpFrom.");
        for (const std::string& address : split(replaceAll(recipients_, ";", ","), ','))
            if (!isBlank(address)) mail.to.push_back(trim(address));
        if (mail.to.empty()) throw std::runtime_error("Indique al menos un destinatario.");

        const WaitCursor wait;
        const TemporaryFolder folder;
        mail.subject = trim(GLO.EMPRESA + " Informe " + procedure_);
        mail.body = "Se adjunta el informe " + procedure_ + " del " + FECHASTR(today()) + ".\n";
        mail.attachment = folder.path() / (OCHGCAMPO(procedure_, ":", "_") + ".pdf");
        print::device().writePdf(listedPages(pageList_), mail.attachment, procedure_);
        office::sendMail(mail);
        close(Response::Completed);
    }

    void takeError(const std::exception& error) override {
        message(error.what(), "No se envió el correo", MessageIcon::Stop);
        select("?PARA");
    }

    std::string pageList_, procedure_, recipients_;
};

}  // namespace

void O_ENVIARMAIL(std::string_view pageList, std::string_view procedure) {
    MailDialog(pageList, procedure).takeEvents();
}

}  // namespace convenios
