/*
 * Sends one mail over SMTP with libcurl and reports a failed transfer as a MailError that a user
 * can read. sendMail checks the settings and composes the message before it connects; then a
 * Delivery sets up a curl handle, signIn adds the credentials and the demand for TLS, and send
 * runs the transfer, during which curl calls back for the message, the server's replies and the
 * cancel flag. A Delivery serves for one attempt, so a second try builds a new one. On failure,
 * explain words the result from the curl code and the last refusal kept.
 */
#include "office/mail.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cstdlib>
#include <memory>

#include "office/mail_message.h"
#include "office/markup.h"
#include "runtime/text.h"

namespace convenios::office {
namespace {

// There is no limit on the whole transfer: a large mail on a slow line goes on as long as data
// keeps moving.
constexpr long connectSeconds = 20, silenceSeconds = 60;

const char* environment(const char* name) {
    const char* const value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value ? value : nullptr;
}

struct Server {
    std::string url, host;

    bool isLoopback() const {
        in_addr address{};
        // The top byte decides: the whole 127 network is this machine. Other names are not looked
        // up, even if they lead here.
        if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
        return sameText(host, "localhost") || host == "[::1]";
    }
};

/// No message repeats the setting, in case a password was written into it.
Server serverAt(const std::string& setting) {
    if (setting.empty()) throw MailError("No se ha configurado el servidor de correo.");
    if (setting.find('@') != std::string::npos)
        throw MailError(
            "La dirección del servidor de correo no debe llevar usuario ni contraseña: indíquelos en CONVENIOS_SMTP_USER y CONVENIOS_SMTP_PASSWORD.");
    const std::string url = setting.find("://") == std::string::npos ? "smtp://" + setting : setting;
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (!(upper(url).starts_with("SMTP://") || upper(url).starts_with("SMTPS://")) ||
        curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        throw MailError(
            "La dirección del servidor de correo no es válida: debe ser como smtp://servidor:587 o smtps://servidor.");
    const std::unique_ptr<char, void (*)(void*)> owned(host, curl_free);
    return {url, host};
}

/// One conversation with the server.
class Delivery {
public:
    // curl copies the texts it is given, so the temporary strings here may go, but not the
    // recipient list, which recipients_ keeps until the handle is gone.
    Delivery(const Server& server, const Mail& mail, const std::atomic<bool>* cancelled) : cancelled_(cancelled) {
        if (!curl_) throw MailError("No se pudo iniciar el envío de correo.");
        for (const std::string& address : mail.to)
            recipients_.reset(curl_slist_append(recipients_.release(), ("<" + checkedAddress(address) + ">").c_str()));
        set(CURLOPT_URL, server.url.c_str());
        set(CURLOPT_MAIL_FROM, ("<" + checkedAddress(mail.from) + ">").c_str());
        set(CURLOPT_MAIL_RCPT, recipients_.get());
        set(CURLOPT_PROXY, "");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, connectSeconds);
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, silenceSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, silenceSeconds);
        set(CURLOPT_USE_SSL, long{CURLUSESSL_TRY});
        if (const char* const trusted = environment("SSL_CERT_FILE")) set(CURLOPT_CAINFO, trusted);
        if (!cancelled_) return;
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &goOn);
        set(CURLOPT_XFERINFODATA, cancelled_);
    }

    void signIn(bool onlyOverTls) {
        // With this, a server that offers no TLS ends the attempt with CURLE_USE_SSL_FAILED before
        // any credentials are sent; under the constructor's setting curl would go on without it.
        if (onlyOverTls) set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
        const char* const user = environment("CONVENIOS_SMTP_USER");
        const char* const password = environment("CONVENIOS_SMTP_PASSWORD");
        if (user) set(CURLOPT_USERNAME, user);
        // Unless both are set, curl looks in the user's netrc file for what is missing.
        if (user && password)
            set(CURLOPT_PASSWORD, password);
        else
            set(CURLOPT_NETRC, long{CURL_NETRC_OPTIONAL});
    }

    // The message is a view that feed shortens as curl reads. curl holds a pointer to this
    // parameter, which works because the transfer ends before send returns.
    CURLcode send(std::string_view message) {
        set(CURLOPT_UPLOAD, 1L);
        set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
        set(CURLOPT_READFUNCTION, &feed);
        set(CURLOPT_READDATA, &message);
        set(CURLOPT_HEADERFUNCTION, &hear);
        set(CURLOPT_HEADERDATA, &refusal_);
        return curl_easy_perform(curl_.get());
    }

    std::string explain(CURLcode result) const {
        switch (result) {
            case CURLE_COULDNT_RESOLVE_HOST: return "no se encuentra el servidor";
            case CURLE_COULDNT_CONNECT: return "no hay conexión con el servidor";
            case CURLE_OPERATION_TIMEDOUT: return "el servidor no responde";
            case CURLE_LOGIN_DENIED: return "el servidor no acepta el usuario o la contraseña";
            case CURLE_PEER_FAILED_VERIFICATION:
                return "el certificado del servidor no es de confianza. Para confiar en el de su oficina, instálelo en el "
                       "almacén de certificados del sistema o indíquelo en SSL_CERT_FILE (véase docs/variables.md)";
            case CURLE_ABORTED_BY_CALLBACK: return "se canceló el envío";
            case CURLE_SSL_CONNECT_ERROR: return "no se pudo establecer una conexión cifrada";
            case CURLE_USE_SSL_FAILED:
                return "el servidor no ofrece una conexión cifrada, y sin ella no se envía la contraseña";
            default:
                // A refusal is quoted only for codes without a case of their own, since a server
                // may also refuse a step that curl can do without.
                return refusal_.empty() ? "falló la comunicación (" + std::string(curl_easy_strerror(result)) + ")"
                                        : "el servidor lo rechazó (" + refusal_ + ")";
        }
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        if (curl_easy_setopt(curl_.get(), option, value) != CURLE_OK)
            throw MailError("No se pudo preparar el envío de correo.");
    }

    static std::size_t feed(char* buffer, std::size_t size, std::size_t count, void* source) {
        auto& rest = *static_cast<std::string_view*>(source);
        // A message of 100000 bytes and a buffer of 65536 give 65536, then 34464, and 0 after
        // that, which curl takes as the end.
        const std::size_t copied = rest.copy(buffer, size * count);
        rest.remove_prefix(copied);
        return copied;
    }

    /// Called by curl about once a second even while the server is silent.
    static int goOn(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // Anything but 0 makes curl stop with CURLE_ABORTED_BY_CALLBACK.
        return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
    }

    /// Keeps the server's last refusal, which mostly names the address at fault.
    static std::size_t hear(char* line, std::size_t size, std::size_t count, void* refusal) {
        const std::string_view reply(line, size * count);
        // SMTP replies in the 400s and 500s are refusals, such as 550 for an unknown mailbox; a
        // later one replaces an earlier.
        if (reply.starts_with('4') || reply.starts_with('5'))
            *static_cast<std::string*>(refusal) = trim(printable(left(reply, 200)));
        // curl takes any other count as a failure and would break off.
        return reply.size();
    }

    const std::atomic<bool>* cancelled_;
    std::string refusal_;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients_{nullptr, curl_slist_free_all};
    // Declared after the list, so it is destroyed first, while the list it points to still exists.
    std::unique_ptr<CURL, void (*)(CURL*)> curl_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

void sendMail(const Mail& mail, const std::atomic<bool>* cancelled) {
    const Server server = serverAt(trim(mail.server));
    if (isBlank(mail.from)) throw MailError("No se ha configurado la dirección del remitente.");
    if (mail.to.empty()) throw MailError("Indique al menos un destinatario.");
    const std::string message = composeMessage(mail);

    auto delivery = std::make_unique<Delivery>(server, mail, cancelled);
    // Only a server on this machine may be given the credentials without TLS.
    delivery->signIn(!server.isLoopback());
    CURLcode result = delivery->send(message);
    // A relay without TLS may still take the mail from someone who does not sign in.
    if (result == CURLE_USE_SSL_FAILED && !environment("CONVENIOS_SMTP_USER")) {
        // signIn is not called on the new handle, so it carries no user, password or netrc
        // setting, and TLS is again only tried.
        delivery = std::make_unique<Delivery>(server, mail, cancelled);
        result = delivery->send(message);
    }
    if (result != CURLE_OK)
        throw MailError("No se pudo enviar el correo por " + server.host + ": " + delivery->explain(result) + ".");
}

}  // namespace convenios::office
