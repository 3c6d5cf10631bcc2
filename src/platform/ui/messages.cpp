/*
 * Puts message boxes, the stop dialog, the clipboard and the wait cursor before the user through
 * the one front end given to `setFrontend`, which must come first, as `frontend` throws without
 * it. `message` and `confirm` are built on `ask`; `ask` and `stop` first bring the topmost window
 * up to date.
 */
#include "ui/messages.h"

#include <stdexcept>

#include "sql/session.h"
#include "ui/window_manager.h"

namespace convenios::ui {
namespace {

Frontend* currentFrontend = nullptr;
thread_local int waitCursors = 0;

/// "||" is SQL's operator, in a statement that is being shown.
std::string withLineBreaks(std::string_view text) {
    std::string lines = replaceAll(text, "\r\n", "\n");
    for (auto bar = lines.find('|'); bar != std::string::npos; bar = lines.find('|', bar + 1)) {
        // "a|b||c" becomes two lines, "a" and "b||c". A bar that ends the text meets the string's
        // terminating null here and becomes a line break.
        if (lines[bar + 1] == '|')
            ++bar;
        else
            lines[bar] = '\n';
    }
    return lines;
}

}  // namespace

void setFrontend(Frontend* frontend) {
    currentFrontend = frontend;
}

Frontend& frontend() {
    if (!currentFrontend) throw std::logic_error("No front end has been set");
    return *currentFrontend;
}

void message(std::string_view text, std::string_view caption, MessageIcon icon) {
    ask(text, caption, {{Answer::OK}}, Answer::OK, icon);
}

Answer ask(std::string_view text, std::string_view caption, std::vector<Message::Choice> choices, Answer preferred,
    MessageIcon icon) {
    WindowManager::coverCurrent();
    sql::awaitingUser();
    return frontend().ask({withLineBreaks(text), std::string(caption), icon, std::move(choices), preferred});
}

bool confirm(std::string_view text, std::string_view caption) {
    return ask(text, caption, {{Answer::Yes}, {Answer::No}}, Answer::No) == Answer::Yes;
}

void stop(std::string_view text) {
    WindowManager::coverCurrent();
    sql::awaitingUser();
    frontend().stop(std::string(text));
}

void setClipboard(std::string_view text) {
    frontend().setClipboard(clip(text));
}

WaitCursor::WaitCursor() {
    // Cursors may nest within a thread: just the outermost one switches the front end.
    if (waitCursors++ == 0) frontend().setWaitCursor(true);
}

WaitCursor::~WaitCursor() {
    if (--waitCursors == 0) frontend().setWaitCursor(false);
}

}  // namespace convenios::ui
