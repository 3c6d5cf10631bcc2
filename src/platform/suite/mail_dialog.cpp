// Asks for the recipients of a report and mails it.
#include <future>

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

/// It stays open when the mail is not accepted, so that an address can be corrected. While it sends, it says so,
/// and its "Cancelar" gives up the sending.
class MailDialog : public WindowManager {
public:
    // A blank title is replaced by the procedure's name, which then also names the subject and the
    // attachment.
    MailDialog(std::string_view pageList, std::string_view procedure, std::string_view title)
        : pageList_(pageList), title_(isBlank(title) ? procedure : trim(title)) {
        open(Window("Enviar por correo", Row("&Para :", Entry(recipients_).named("?PARA")),
            Row("", "Separe varias direcciones con comas."), Buttons(DefaultButton("?OK", "&Enviar"), CancelButton())));
        on("?OK", [this] { send(); });
        // While a mail is being sent this only raises the flag that the sending watches; the
        // window must stay until `deliver` has seen the task end.
        onCancel([this] {
            if (!sending_) return close(Response::Cancelled);
            cancelled_ = true;
            setStatus("Cancelando el envío...");
        });
    }

private:
    void send() {
        office::Mail mail;
        mail.server = LEERVSV("SYS:SmtpUrl", "Servidor de correo", "Alfanumerica");
        mail.from = LEERVSV("SYS:SmtpFrom", "Remitente del correo", "Alfanumerica");
        if (mail.server.empty() || mail.from.empty())
            throw std::runtime_error("Defina el servidor y el remitente en las variables SYS:SmtpUrl y SYS:SmtpFrom.");
        // Semicolons count as commas and blank pieces are dropped, so "x; y,," gives the two
        // recipients x and y.
        for (const std::string& address : split(replaceAll(recipients_, ";", ","), ','))
            if (!isBlank(address)) mail.to.push_back(trim(address));
        if (mail.to.empty()) throw std::runtime_error("Indique al menos un destinatario.");

        // Holds the attachment, so it has to outlive `deliver`, which does not return before the
        // sending has finished.
        const TemporaryFolder folder;
        mail.subject = trim(GLO.EMPRESA + " " + title_);
        mail.body = "Se adjunta el informe " + title_ + " del " + FECHASTR(today()) + ".\n";
        mail.attachment = folder.path() / (fileNameOf(title_) + ".pdf");
        print::device().writePdf(listedPages(pageList_), mail.attachment, title_);
        deliver(mail);
        // `deliver` returns normally after a cancellation too, so the flag is what tells the two
        // outcomes apart. The window stays open with its recipients.
        if (cancelled_) {
            setStatus("Se canceló el envío: el correo no se envió.");
            return select("?PARA");
        }
        tell("Se envió «" + title_ + "» a " + join(mail.to, ", ") + ".");
        close(Response::Completed);
    }

    /// The window answers its buttons meanwhile, and its "Cancelar" is heard within a second.
    void deliver(const office::Mail& mail) {
        setStatus("Enviando el correo a " + join(mail.to, ", ") + "...");
        enable("?OK", false);
        enable("?PARA", false);
        sending_ = true;
        // Cleared before the task starts, or a cancellation of an earlier attempt would stop this
        // one as well.
        cancelled_ = false;
        showProgress(true);
        // The task uses `mail` and this window by reference from another thread, so no path may
        // leave this function before it ends.
        auto sending = std::async(std::launch::async, [&mail, this] { office::sendMail(mail, &cancelled_); });
        try {
            while (sending.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) display();
        } catch (...) {
            // An exception from `display` must not abandon the task: it is told to give up and
            // waited for, and the window is restored before the exception goes on.
            cancelled_ = true;
            sending.wait();
            endSending();
            throw;
        }
        // Comes before `get`, which rethrows what the task threw, so that the controls are enabled
        // again after a failure too.
        endSending();
        try {
            sending.get();
        } catch (const office::MailError&) {
            // Giving up may surface as a MailError, which is no failure when the user asked for
            // it; without a cancellation it goes on to the caller.
            if (!cancelled_) throw;
        }
    }

    // Clears the status line as well, so a message about the outcome has to be set after this
    // call.
    void endSending() {
        showProgress(false);
        sending_ = false;
        enable("?OK");
        enable("?PARA");
        setStatus("");
    }

    // Shows what `send` throws, such as missing settings or recipients, and returns to the address
    // entry with the window still open.
    void takeError(const std::exception& error) override {
        message(error.what(), "No se envió el correo", MessageIcon::Stop);
        select("?PARA");
    }

    std::string pageList_, title_, recipients_;
    bool sending_ = false;
    // Atomic because the window's thread sets it while the sending thread reads it through the
    // pointer given to `sendMail`; `sending_` stays on the window's thread.
    std::atomic<bool> cancelled_ = false;
};

}  // namespace

void O_ENVIARMAIL(std::string_view pageList, std::string_view procedure, std::string_view title) {
    MailDialog(pageList, procedure, title).takeEvents();
}

}  // namespace convenios
