// The desktop program's menu, worked by its keys as a person would, on an empty database.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include "data/database.h"
#include "data/globals.h"
#include "menu_window.h"
#include "runtime/files.h"
#include "shell/module.h"
#include "sql/session.h"
#include "suite/rights.h"
#include "support/database.h"
#include "support/gui_leak_check.h"

namespace convenios {
namespace {

constexpr int patience = 10'000;

/// The procedure's window, once it shows over the menu.
QDialog* openWindow(QWidget& menu) {
    for (QDialog* dialog : menu.findChildren<QDialog*>())
        if (dialog->isVisible()) return dialog;
    return nullptr;
}

std::string nameOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text().toStdString();
    return widget ? widget->metaObject()->className() : "nothing";
}

struct Press {
    const char* how;
    /// The button's text without the blank before it.
    QString button;
    /// By its letter, or by Tab from the first button and then Enter.
    bool byLetter;
    bool byEscape;
};

void PrintTo(const Press& press, std::ostream* out) {
    *out << press.how;
}

class Menu : public testing::TestWithParam<Press> {
protected:
    // As the program does: the user that an empty database takes as its first, signed in before the menu opens.
    static void SetUpTestSuite() {
        database_ = new test::EmptyDatabase(sql::Engine::SQLite);
        signIn(openDatabase(database_->address()));
        sql::closeSession();
        GLO.PATHDLL = (samplePluginFolder() / "").string();
        ZQRB::INIT(nullptr, nullptr);
    }
    static void TearDownTestSuite() {
        ZQRB::KILL();
        delete database_;
    }

    void SetUp() override {
        menu.show();
        menu.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    }
    /// A procedure still running would end the program with the menu's thread.
    void TearDown() override {
        if (!QTest::qWaitFor([this] { return menu.close(); }, patience)) {
            ADD_FAILURE() << "the procedure did not end";
            std::_Exit(EXIT_FAILURE);
        }
    }

    QPushButton& button(const QString& text) {
        for (QPushButton* button : menu.findChildren<QPushButton*>())
            if (button->text() == " " + text) return *button;
        throw std::logic_error("the menu has no button " + text.toStdString());
    }

    MenuWindow menu{"admin", "prueba"};

private:
    static inline test::EmptyDatabase* database_ = nullptr;
};

// The procedure's windows are the menu's own, so their closing moves the focus, which must go back where it was.
TEST_P(Menu, TheFocusReturnsToTheButtonThatOpenedTheWindow) {
    const Press& press = GetParam();
    QPushButton& opener = button(press.button);
    if (press.byLetter) {
        const int letter = press.button.at(press.button.indexOf('&') + 1).toUpper().unicode();
        QTest::keyClick(&menu, Qt::Key(letter), Qt::AltModifier);
    } else {
        for (int tabs = 0; QApplication::focusWidget() != &opener && tabs < 20; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &opener);
        QTest::keyClick(&opener, Qt::Key_Return);
    }
    QDialog* window = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window = openWindow(menu)) != nullptr; }, patience))
        << "no window opened";

    if (press.byEscape)
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    else
        window->close();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !openWindow(menu) && QApplication::focusWidget() == &opener && menu.focusWidget() == &opener; },
        patience))
        << "the focus is on " << nameOf(QApplication::focusWidget()) << ", the menu's on "
        << nameOf(menu.focusWidget());
}

INSTANTIATE_TEST_SUITE_P(By, Menu,
    testing::Values(Press{"Letter", "&Soporte de facturación", true, true},
        Press{"LetterAndCloseBox", "&Cerrar y facturar", true, false},
        Press{"TabAndEnter", "&Liquidar o reliquidar", false, true}),
    [](const auto& press) { return press.param.how; });

}  // namespace
}  // namespace convenios

int main(int count, char** values) {
    testing::InitGoogleTest(&count, values);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns of every feature that it lacks.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << '\n';
    });
    const QApplication application(count, values);
    convenios::desktop::configureApplication();
    return afterLeakCheck(RUN_ALL_TESTS());
}
