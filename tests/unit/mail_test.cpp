/*
 * Sends mail through sendMail to a small SMTP server that a script starts, then reads what arrived
 * and who logged in from the files the server leaves in the test's folder. HOME points to that
 * folder and the mail settings are cleared from the environment, so that the user's own settings
 * have no part in a result. Expected failures are compared by the text of their MailError.
 */
#include "office/mail.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "runtime/text.h"
#include "support/database.h"

namespace convenios::office {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Mailing : public testing::Test {
protected:
    Mailing() {
        setenv("HOME", folder.path().c_str(), 1);
        forgetSettings();
    }
    ~Mailing() override {
        setenv("HOME", home.c_str(), 1);
        forgetSettings();
    }
    static void forgetSettings() {
        for (const char* name : {"CONVENIOS_SMTP_USER", "CONVENIOS_SMTP_PASSWORD", "SSL_CERT_FILE"}) unsetenv(name);
    }
    static void signInWith(const char* password) {
        setenv("CONVENIOS_SMTP_USER", "ana", 1);
        setenv("CONVENIOS_SMTP_PASSWORD", password, 1);
    }

    // outputOf returns only when the command has ended, so the script must leave the server
    // running behind it and have written its address to "url" by then.
    void startServer(const std::string& options = {}) {
        test::outputOf(TESTS_FOLDER "/support/smtp-server " + folder.path().string() + " " + options);
        mail.server = stored("url");
    }
    /// 0.0.0.0 reaches this machine without being a loopback address.
    void makeServerRemote() { mail.server = replaceAll(mail.server, "127.0.0.1", "0.0.0.0"); }
    // A file that does not exist reads as empty, so an empty "1.txt" means that no message was
    // stored.
    std::string stored(const char* name) { return exists(folder.path() / name) ? readFile(folder.path() / name) : ""; }
    // Gives an empty text when the mail was sent. An exception other than MailError passes through
    // and fails the test.
    static std::string failureOf(const Mail& mail) {
        try {
            sendMail(mail);
            return "";
        } catch (const MailError& error) {
            return error.what();
        }
    }

    // Read while the members are built, before the constructor's body changes HOME, so the
    // destructor can put the old value back.
    const std::string home = getenv("HOME") ? getenv("HOME") : "";
    TemporaryFolder folder;
    Mail mail{"", "yo@example.com", {"a@example.com", " b@example.com "}, "Informe", "Año\n.\nfin", {}};
};

TEST_F(Mailing, DeliversTheSubjectTheBodyAndThePdf) {
    startServer();
    std::string pdf = "%PDF";
    // Steps of 7 pass through all 256 byte values before they repeat, so the attachment holds
    // zeros, line ends and bytes above 127.
    for (int byte = 0; byte < 100'000; ++byte) pdf += static_cast<char>(byte * 7);
    writeFile(mail.attachment = folder.path() / "Nómina \"1\".pdf", pdf);
    mail.subject = "Liquidación de los convenios de la compañía\r\nBcc: c@example.com";
    sendMail(mail);
    // The line break in the subject has become two spaces, so the Bcc stays part of the subject
    // and adds no recipient. The body's lone dot, which ends a message in SMTP, arrives as a line
    // like the others.
    EXPECT_EQ(stored("1.txt"),
        "from yo@example.com\nto a@example.com b@example.com\n"
        "subject Liquidación de los convenios de la compañía  Bcc: c@example.com\n"
        "body Año\nbody .\nbody fin\nattachment application/pdf Nómina \"1\".pdf\n");
    EXPECT_TRUE(stored("1.pdf") == pdf);
}

TEST_F(Mailing, WhatCannotBeSentIsToldAndReachesNobody) {
    startServer();
    const std::pair<std::function<void(Mail&)>, const char*> cases[] = {
        {[](Mail& m) { m.to.push_back("nadie@example.com"); }, "550 nadie@example.com"},
        {[](Mail& m) { m.to = {"a@example.com>\r\nRCPT TO:<c"}; }, "no es válida"},
        {[](Mail& m) { m.from = "yo@example.com\nBcc: c"; }, "no es válida"},
        {[](Mail& m) { m.to.clear(); }, "destinatario"},
        {[](Mail& m) { m.attachment = "/falta.pdf"; }, "/falta.pdf"},
        {[](Mail& m) { m.server = ""; }, "No se ha configurado"},
        {[](Mail& m) { m.server = "file:///tmp/correo"; }, "smtp://"},
        {[](Mail& m) { m.server = "127.0.0.1:1"; }, "no hay conexión"},
        {[](Mail& m) { m.server.insert(7, "ana:mala@"); }, "no debe llevar"},
        {[](Mail&) { signInWith("mala"); }, "no acepta el usuario"},
    };
    for (const auto& [spoil, told] : cases) {
        Mail spoiled = mail;
        spoil(spoiled);
        // "mala" is the password in the last two cases, and no message may repeat it.
        EXPECT_THAT(failureOf(spoiled), AllOf(HasSubstr(told), Not(HasSubstr("mala"))));
    }
    // One refused recipient stops the whole mail, so the two good addresses get nothing either.
    EXPECT_EQ(stored("1.txt"), "");
}

TEST_F(Mailing, APasswordNeverLeavesTheMachineInTheClear) {
    startServer();
    writeFile(folder.path() / ".netrc", "default login eva password secreta\n");
    sendMail(mail);
    makeServerRemote();
    sendMail(mail);
    EXPECT_NE(stored("2.txt"), "");
    signInWith("clave");
    EXPECT_THAT(failureOf(mail), HasSubstr("conexión cifrada"));
    EXPECT_EQ(stored("logins"), "eva secreta clear\n");
}

TEST_F(Mailing, TlsNeedsATrustedCertificate) {
    const std::string pem = folder.path() / "server.pem";
    test::outputOf(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:0.0.0.0 -keyout - 2>/dev/null >" +
        pem);
    startServer("--tls " + pem);
    makeServerRemote();
    signInWith("clave");
    EXPECT_THAT(
        failureOf(mail), AllOf(HasSubstr("certificado"), HasSubstr("SSL_CERT_FILE"), HasSubstr("docs/variables.md")));
    setenv("SSL_CERT_FILE", pem.c_str(), 1);
    sendMail(mail);
    // A single login shows that the first attempt ended before any password was sent.
    EXPECT_EQ(stored("logins"), "ana clave tls\n");
}

// A server that takes the connection and never greets: the sender gives up once told to, long before any timeout.
TEST_F(Mailing, ASilentServerIsLeftWhenTheSendingIsCancelled) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The system completes a connection to a listening socket without an accept, so the sender
    // connects and then waits for a greeting.
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    mail.server = "smtp://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Declared before the future, whose destructor waits for the thread, so the flag outlives the
    // thread that reads it.
    std::atomic<bool> cancelled = false;
    auto sending = std::async(std::launch::async, [&] {
        try {
            sendMail(mail, &cancelled);
            return std::string();
        } catch (const MailError& error) {
            return std::string(error.what());
        }
    });
    // Still busy after half a second: the sender is waiting, and has not failed for another
    // reason.
    EXPECT_EQ(sending.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    cancelled = true;
    ASSERT_EQ(sending.wait_for(std::chrono::seconds(15)), std::future_status::ready);
    EXPECT_THAT(sending.get(), HasSubstr("se canceló el envío"));
    close(listener);
}

}  // namespace
}  // namespace convenios::office
