// The widget of an entry or spin box, and the rules by which its text is accepted.
#pragma once

#include <QLineEdit>
#include <functional>

#include "ui/control.h"

namespace convenios::desktop {

/// A text is accepted when the user edits it and leaves. One that the picture cannot hold is refused, and the
/// field keeps the focus.
class EntryField : public QObject {
public:
    EntryField(const ui::Control& control, std::function<void(const std::string&)> accepted, QWidget* parent);

    QWidget* widget() const { return widget_; }
    QLineEdit* line() const { return line_; }

    /// Leaves alone what the user is typing.
    void apply(const ui::Control& control);
    /// False when the text is refused.
    bool commit();
    /// Lets the next value from the procedure replace what has been typed.
    void abandon() { line_->setModified(false); }
    void step(int steps);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool isText() const;
    void markRefused(bool refused);

    ui::Control control_;
    std::function<void(const std::string&)> accepted_;
    QWidget* widget_ = nullptr;
    QLineEdit* line_ = nullptr;
};

/// The pixels that a value of this picture needs.
int widthOf(const Picture& picture, const QFontMetrics& metrics);

}  // namespace convenios::desktop
