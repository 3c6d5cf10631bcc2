// What the window layer needs of whoever puts it on a screen. Every call comes from the procedure's thread.
#pragma once

#include <optional>

#include "ui/control.h"

namespace convenios::ui {

struct WindowState {
    int id = 0;
    Control root{Control::Kind::Window};
    /// A progress window, which waits for nobody.
    bool progress = false;
    /// The control that is to take the focus whenever `focusRequests` has grown.
    int focus = 0, focusRequests = 0;
    /// Under the controls: what became of the last thing done, or what is being done. Empty shows nothing.
    std::string status;
};

struct Event {
    enum class Kind {
        Pressed,    ///< A button.
        Accepted,   ///< A control was given the value in `text`.
        Selected,   ///< The highlight of a list moved to `row`.
        Clicked,    ///< `row` was clicked, or the space bar pressed on it.
        Activated,  ///< `row` was double-clicked, or Enter pressed on it.
        Typed,      ///< `text` was typed over a list.
        NeedRows,   ///< `row` has come into view.
        Key,        ///< The key in `text` was pressed in the control.
        Close,
    };

    Kind kind = Kind::Close;
    int control = 0;
    std::string text = {};
    std::size_t row = 0;

    /// It asks for something to be done, where the others tell what the screen already shows.
    bool isCommand() const {
        return kind == Kind::Pressed || kind == Kind::Activated || kind == Kind::Key || kind == Kind::Close;
    }
};

enum class MessageIcon { None, Stop, Exclamation, Question };
enum class Answer { OK, Yes, No, Cancel };

struct Message {
    struct Choice {
        Answer answer;
        /// Empty for the usual wording.
        std::string text = {};
    };

    std::string text, caption;
    MessageIcon icon = MessageIcon::None;
    std::vector<Choice> choices;
    Answer preferred = Answer::OK;
};

class Frontend {
public:
    virtual ~Frontend() = default;

    /// Opens the window, or brings it up to date.
    virtual void show(const WindowState& window) = 0;
    virtual void close(int window) = 0;
    virtual Event wait(int window) = 0;
    virtual std::optional<Event> poll(int window) = 0;
    /// Forgets the commands that the user gave the window while the procedure was busy.
    virtual void discardInput(int window) = 0;

    virtual Answer ask(const Message& message) = 0;
    /// Returns only if the user goes on.
    virtual void stop(const std::string& text) = 0;
    virtual void setClipboard(const std::string& text) = 0;
    virtual void setWaitCursor(bool shown) = 0;
    /// Shows a text file. The result is the shell's: above 32 for success.
    virtual int openFile(const std::string& path) = 0;
};

void setFrontend(Frontend* frontend);
Frontend& frontend();

}  // namespace convenios::ui
