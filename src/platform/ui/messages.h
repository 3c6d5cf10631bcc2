// Message boxes, the stop dialog, the clipboard and the wait cursor.
#pragma once

#include "ui/frontend.h"

namespace convenios::ui {

/// A box with OK alone. A single "|" in the text starts a new line.
void message(std::string_view text, std::string_view caption = {}, MessageIcon icon = MessageIcon::None);

/// Closing the box gives the last choice.
Answer ask(std::string_view text, std::string_view caption, std::vector<Message::Choice> choices, Answer preferred,
    MessageIcon icon = MessageIcon::Question);
/// Yes and No, with No preferred.
bool confirm(std::string_view text, std::string_view caption);

/// The user may end the program here, or go on.
void stop(std::string_view text);
void setClipboard(std::string_view text);

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace convenios::ui
