#include "desktop/entry_field.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QTimer>
#include <QValidator>

#include "desktop/qt_text.h"

namespace convenios::desktop {
namespace {

constexpr int widestField = 44;

/// A text that is already longer than the picture, because its field is wider, can still be shortened.
class WidthLimit : public QValidator {
public:
    WidthLimit(int width, QLineEdit* line) : QValidator(line), width_(width) {
        connect(line, &QLineEdit::textChanged, this, [this](const QString& text) { present_ = text.size(); });
    }
    State validate(QString& text, int&) const override {
        return text.size() <= std::max<qsizetype>(width_, present_) ? Acceptable : Invalid;
    }

private:
    int width_;
    qsizetype present_ = 0;
};

class SpinBox : public QAbstractSpinBox {
public:
    SpinBox(EntryField& field, QWidget* parent) : QAbstractSpinBox(parent), field_(field) {}

    using QAbstractSpinBox::lineEdit;
    void stepBy(int steps) override { field_.step(steps); }
    StepEnabled stepEnabled() const override { return isReadOnly() ? StepNone : StepUpEnabled | StepDownEnabled; }

private:
    EntryField& field_;
};

}  // namespace

int widthOf(const Picture& picture, const QFontMetrics& metrics) {
    const int characters = picture.width() == 0 ? widestField : std::min(picture.width(), widestField);
    // Short codes are often all capitals, which are wider than digits.
    const bool code = picture.kind() == Picture::Kind::Text && characters <= 8;
    return characters * metrics.horizontalAdvance(code ? 'N' : '0');
}

EntryField::EntryField(const ui::Control& control, std::function<void(const std::string&)> accepted, QWidget* parent)
    : QObject(parent), control_(control), accepted_(std::move(accepted)) {
    const bool spin = control.kind == ui::Control::Kind::Spin;
    if (spin) {
        auto* box = new SpinBox(*this, parent);
        widget_ = box;
        line_ = box->lineEdit();
    } else {
        widget_ = line_ = new QLineEdit(parent);
    }
    // An amount's entry takes any amount, so it is never made narrow.
    const Picture shown = control.variable.type().isAmount() ? Picture("@n20") : control.picture;
    const QFontMetrics metrics = widget_->fontMetrics();
    const int room = control.scale > 0 ? control.scale * metrics.horizontalAdvance('0') : widthOf(shown, metrics);
    widget_->setFixedWidth(room + (spin ? 40 : 16));
    if (control.picture.kind() == Picture::Kind::Number) line_->setAlignment(Qt::AlignRight);
    if (control.picture.kind() == Picture::Kind::Date) line_->setPlaceholderText("dd.mm.aaaa");
    if (control.picture.kind() == Picture::Kind::Text && control.picture.width() > 0)
        line_->setValidator(new WidthLimit(control.picture.width(), line_));
    connect(line_, &QLineEdit::textEdited, this, [this] { markRefused(false); });
    widget_->installEventFilter(this);
}

bool EntryField::isText() const {
    return control_.variable.type().isText() && control_.picture.kind() == Picture::Kind::Text;
}

void EntryField::apply(const ui::Control& control) {
    widget_->setProperty("readOnly", control.readOnly);
    if (line_->isModified() || line_->text() == qt(control.value)) return;
    // A field that the procedure fills as the focus enters it stays selected, as it was entered, so that typing
    // replaces the text; one whose cursor the user has placed keeps it where it was left.
    const bool wholeSelected = line_->text().isEmpty() || line_->selectedText() == line_->text();
    line_->setText(qt(control.value));
    if (!widget_->hasFocus())
        line_->setCursorPosition(0);
    else if (wholeSelected)
        line_->selectAll();
    markRefused(false);
}

bool EntryField::commit() {
    if (!line_->isModified()) return true;
    const std::string text = line_->text().toStdString();
    if (!isText() && !ui::readTyped(control_, text)) {
        markRefused(true);
        return false;
    }
    line_->setModified(false);
    accepted_(text);
    return true;
}

void EntryField::step(int steps) {
    const auto number = ui::readTyped(control_, line_->text().toStdString());
    if (!number) return;
    const bool emptyDate = *number == 0 && control_.picture.kind() == Picture::Kind::Date;
    Real next = emptyDate ? today().number : std::max(*number + steps, 0.0);
    const std::string text = control_.picture.show(next);
    if (!ui::readTyped(control_, text)) return;
    line_->setText(qt(text));
    line_->setModified(true);
}

void EntryField::markRefused(bool refused) {
    QPalette palette;
    if (refused) palette.setColor(QPalette::Base, QColor(0xFFCDD2));
    if (refused) palette.setColor(QPalette::Text, Qt::black);
    widget_->setPalette(palette);
}

bool EntryField::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool leaves = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (leaves && !commit()) QTimer::singleShot(0, widget_, qOverload<>(&QWidget::setFocus));
        return false;
    }
    if (event->type() != QEvent::KeyPress || !line_->isModified()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return !commit();
    // Enter accepts an edited text and goes on to the window, which presses the default button, as a click on it
    // would; a refused text keeps the key and the focus.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (!commit()) return true;
    line_->selectAll();
    return false;
}

}  // namespace convenios::desktop
