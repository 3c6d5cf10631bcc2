// Sending a report by SMTP.
#pragma once

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace convenios::office {

struct Mail {
    /// "smtp://host:587", "smtps://host", or a bare host for the former.
    std::string server, from;
    std::vector<std::string> to;
    std::string subject, body;
    /// A PDF, sent under its own file name; may be empty.
    std::filesystem::path attachment;
};

/// The mail was not sent. The text is meant for the user.
class MailError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Sends to all the recipients or to none. The credentials are those in CONVENIOS_SMTP_USER and
/// CONVENIOS_SMTP_PASSWORD, else in ~/.netrc, and leave this machine only over TLS. The server's certificate must be
/// signed by one that the system trusts, or by one in the file that SSL_CERT_FILE names.
/// Once `cancelled` is set, from another thread, it gives up within a second and sends nothing.
void sendMail(const Mail& mail, const std::atomic<bool>* cancelled = nullptr);

}  // namespace convenios::office
