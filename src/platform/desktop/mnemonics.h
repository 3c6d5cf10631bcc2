// The letters by which the keyboard reaches a window's controls, chosen from its declaration alone.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "ui/control.h"

namespace convenios::desktop {

/// A control's id, and the place of one of its items (a radio button) or -1 for the control itself.
using LetterPlace = std::pair<int, int>;

/// Every button, check box, tab, radio button and prompt that `prompts` names gets a letter, or a digit where the
/// letters run out, that no other of its window, or of its page of a sheet, has. `controls` are flattened, parents
/// first, and `parents` gives each one's parent. A null letter leaves a text without one.
std::map<LetterPlace, QChar> chooseMnemonics(const std::vector<const ui::Control*>& controls,
    const std::vector<int>& parents, const std::function<bool(int id)>& prompts);

/// The texts of one row of buttons, each with a letter of its own; those that bring one keep it.
std::vector<QString> withLetters(const std::vector<QString>& texts);

/// The text with its letter marked in place of the one it brought. A digit that it lacks stands after it in brackets,
/// before a closing colon or question mark; a letter that it lacks, as a relabelled text may, leaves it without.
QString marked(QString text, QChar letter);

}  // namespace convenios::desktop
