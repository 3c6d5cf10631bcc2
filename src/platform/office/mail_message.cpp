/*
 * Turns a Mail into the text that SMTP carries. composeMessage checks the addresses, joins the
 * headers, then appends the body and any attachment as base64 parts between boundary lines.
 * Addresses, subject and file name reach a header only checked or encoded, so none can add a line
 * of its own. A bad address or an unreadable attachment surfaces as a MailError.
 */
#include "office/mail_message.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <random>

#include "office/markup.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace convenios::office {
namespace {

/// No line of base64 can be mistaken for it.
const std::string boundary = "=_convenios";

// Empty text fails, so an address with an empty half is refused. The ASCII test comes first, so no
// locale can let in a byte beyond it.
bool madeOf(std::string_view text, std::string_view signs) {
    return !text.empty() && std::ranges::all_of(text, [&](unsigned char c) {
        return c < 0x80 && (std::isalnum(c) || signs.find(static_cast<char>(c)) != std::string_view::npos);
    });
}

std::string base64(std::string_view bytes) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::string_view group = bytes.substr(at, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0);
        // A group of n bytes gives n + 1 letters, then "=" up to four: "M" (0x4D) becomes
        // 0x4D0000, whose first two sextets are 19 and 16, hence "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? alphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

/// As it is when it is short and simple; otherwise as encoded words, each of whole characters and on its own line.
std::string subjectField(std::string_view subject) {
    // "Subject: " and 68 characters make a line of 77, within the customary 78. Nine characters of
    // up to 4 bytes are 36 bytes, 48 in base64 and 60 with the frame, under the 75 allowed to an
    // encoded word.
    constexpr std::size_t longestPlain = 68, charactersInWord = 9;
    std::string clean = trim(printable(subject));
    if (clean.size() <= longestPlain && madeOf(clean, " .,:;-_()/")) return clean;
    std::vector<std::string> words;
    for (std::string_view rest = clean; !rest.empty(); rest.remove_prefix(left(rest, charactersInWord).size()))
        words.push_back("=?UTF-8?B?" + base64(left(rest, charactersInWord)) + "?=");
    return join(words, "\r\n ");
}

// A name with any other sign is percent-encoded byte by byte, blanks included: "año 1.pdf" gives
// a%C3%B1o%201.pdf.
std::string fileNameParameter(const std::string& name) {
    if (madeOf(name, " .-_()")) return "filename=\"" + name + "\"";
    std::string parameter = "filename*=UTF-8''";
    constexpr std::string_view hex = "0123456789ABCDEF";
    for (const char c : printable(name))
        parameter += madeOf({&c, 1}, ".-_") ? std::string{c} : std::string{'%', hex[c >> 4 & 15], hex[c & 15]};
    return parameter;
}

/// The names of the months are English whatever the locale.
std::string dateField() {
    const std::time_t now = std::time(nullptr);
    std::tm time{};
    gmtime_r(&now, &time);
    char rest[32];
    std::strftime(rest, sizeof rest, " %Y %H:%M:%S +0000", &time);
    return std::to_string(time.tm_mday) + " " +
           std::string("JanFebMarAprMayJunJulAugSepOctNovDec").substr(time.tm_mon * 3, 3) + rest;
}

// The sender must have passed checkedAddress: without an "@", substr would throw.
std::string messageId(const std::string& sender) {
    std::random_device random;
    return "<" + std::to_string(std::time(nullptr)) + "." + std::to_string(random()) + "." + std::to_string(random()) +
           sender.substr(sender.find('@')) + ">";
}

void addPart(std::string& message, const std::string& headers, std::string_view content) {
    // 57 bytes make the 76 characters that MIME allows in a line. As a multiple of 3, it leaves
    // "=" padding to the last line alone.
    constexpr std::size_t bytesInLine = 57;
    message += "--" + boundary + "\r\n" + headers + "\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    for (std::size_t at = 0; at < content.size(); at += bytesInLine)
        message.append(base64(content.substr(at, bytesInLine))).append("\r\n");
    message += "\r\n";
}

}  // namespace

std::string checkedAddress(std::string_view address) {
    std::string plain = trim(address);
    // The signs allowed below leave out blanks, commas and angle brackets, so the result can stand
    // bare in a header or a list.
    const std::vector<std::string> halves = split(plain, '@');
    if (halves.size() != 2 || !madeOf(halves[0], ".!#$%&'*+-/=?^_`{|}~") || !madeOf(halves[1], ".-"))
        throw MailError("La dirección de correo \"" + printable(plain) + "\" no es válida.");
    return plain;
}

std::string composeMessage(const Mail& mail) {
    const std::string sender = checkedAddress(mail.from);
    std::vector<std::string> recipients;
    for (const std::string& address : mail.to) recipients.push_back(checkedAddress(address));

    std::string message =
        join({"Date: " + dateField(), "Message-ID: " + messageId(sender), "From: " + sender,
                 "To: " + join(recipients, ",\r\n "), "Subject: " + subjectField(mail.subject), "MIME-Version: 1.0",
                 "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n"},
            "\r\n");
    // Dropping each CR first keeps an existing CRLF from becoming CR CR LF.
    addPart(
        message, "Content-Type: text/plain; charset=UTF-8", replaceAll(replaceAll(mail.body, "\r", ""), "\n", "\r\n"));
    try {
        if (!mail.attachment.empty())
            addPart(message,
                "Content-Type: application/pdf\r\nContent-Disposition: attachment;\r\n " +
                    fileNameParameter(mail.attachment.filename()),
                readFile(mail.attachment));
    } catch (const FileError& error) {
        throw MailError(error.what());
    }
    return message += "--" + boundary + "--\r\n";
}

}  // namespace convenios::office
