// The program's main window: the procedures that a person starts.
#pragma once

#include <QWidget>

#include "desktop/desktop.h"
#include "shell/exports.h"

namespace convenios {

class MenuWindow : public QWidget {
public:
    /// `database` is only shown.
    MenuWindow(std::string user, const std::string& database);

    /// Runs the procedure on a new thread. `select`, if given, first chooses the record that it expects.
    void start(const Export& procedure, bool (*select)() = nullptr, std::function<void()> finished = {});

private:
    void closeEvent(QCloseEvent* event) override;

    std::string user_;
    desktop::Desktop desktop_{this};
};

}  // namespace convenios
