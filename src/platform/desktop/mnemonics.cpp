#include "desktop/mnemonics.h"

#include <QRegularExpression>
#include <numeric>
#include <optional>
#include <set>

#include "desktop/qt_text.h"

namespace convenios::desktop {
namespace {

using ui::Control;
using Kind = Control::Kind;

/// What wants a letter: its text, the tabs that it lies on, each with its sheet, and its rank: the buttons that close
/// the window choose first and keep what they chose.
struct Wanting {
    QString text;
    std::vector<std::pair<int, int>> tabs;
    int rank = 0;
};

/// Two controls are seen together, and so need letters of their own, unless they lie on different tabs of one sheet.
bool seenTogether(const Wanting& one, const Wanting& other) {
    for (const auto& [sheet, tab] : one.tabs)
        for (const auto& [otherSheet, otherTab] : other.tabs)
            if (sheet == otherSheet && tab != otherTab) return false;
    return true;
}

const QString digits = QStringLiteral("1234567890");

QString withoutMarks(QString text) {
    return text.remove(QRegularExpression("&(?!&)"));
}

/// The letter after a "&", or none.
std::optional<QChar> ownLetter(const QString& text) {
    for (qsizetype at = text.indexOf('&'); at >= 0 && at + 1 < text.size(); at = text.indexOf('&', at + 2))
        if (text[at + 1] != '&') return text[at + 1].toLower();
    return std::nullopt;
}

/// Where the letter stands in the text, at the start of a word if it can; -1 when it is not there.
qsizetype placeOf(const QString& text, QChar letter) {
    qsizetype first = -1;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].toLower() != letter) continue;
        if (at == 0 || text[at - 1] == ' ') return at;
        if (first < 0) first = at;
    }
    return first;
}

/// The letters that may stand for a text: the first letters of its words first, then its digits, which tell
/// "Referencia (2)" from "Referencia (1)", then the rest.
QString lettersOf(const QString& text) {
    QString initials, numbers, rest;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar letter = text[at].toLower();
        if (letter.unicode() >= 128 || !letter.isLetterOrNumber()) continue;
        (at == 0 || text[at - 1] == ' ' ? initials : letter.isDigit() ? numbers : rest).append(letter);
    }
    return initials + numbers + rest;
}

/// The letter of each candidate, by its place in `wanting`, which lists those outside every sheet first. A letter
/// that a text brings is kept unless an earlier one has it. Each of the others takes a free letter of its text if it
/// can, and otherwise one that another chooser of its part can give up for another of its own; where none is left, a
/// free digit.
std::vector<std::optional<QChar>> choose(const std::vector<Wanting>& wanting) {
    const std::size_t count = wanting.size();
    std::vector<std::optional<QChar>> chosen(count);
    std::vector<bool> kept(count);
    std::vector<QString> letters(count);
    const auto holders = [&](std::size_t index, QChar letter) {
        std::vector<std::size_t> found;
        for (std::size_t other = 0; other < count; ++other)
            if (other != index && chosen[other] == letter && seenTogether(wanting[index], wanting[other]))
                found.push_back(other);
        return found;
    };
    const auto holder = [&](std::size_t index, QChar letter) { return !holders(index, letter).empty(); };
    for (std::size_t index = 0; index < count; ++index) {
        letters[index] = lettersOf(withoutMarks(wanting[index].text));
        if (const auto own = ownLetter(wanting[index].text); own && !holder(index, *own)) {
            chosen[index] = *own;
            kept[index] = true;
        }
    }
    std::function<bool(std::size_t, std::set<QChar>&)> claim = [&](std::size_t index, std::set<QChar>& seen) {
        for (const QChar letter : letters[index]) {
            if (!seen.insert(letter).second) continue;
            const std::vector<std::size_t> held = holders(index, letter);
            if (held.size() > 1 || (held.size() == 1 && (kept[held[0]] || wanting[held[0]].rank == 0))) continue;
            const std::optional<QChar> before = chosen[index];
            chosen[index] = letter;
            // The one that gives it up looks for another of its letters, which may again be another's.
            if (held.empty() || claim(held[0], seen)) return true;
            chosen[index] = before;
        }
        return false;
    };
    for (std::size_t index = 0; index < count; ++index) {
        // What every page shows has chosen for good before the pages choose.
        if (!wanting[index].tabs.empty() && (index == 0 || wanting[index - 1].tabs.empty()))
            for (std::size_t outside = 0; outside < index; ++outside) kept[outside] = true;
        if (kept[index]) continue;
        const auto free = std::ranges::find_if(letters[index], [&](QChar letter) { return !holder(index, letter); });
        if (free != letters[index].end()) {
            chosen[index] = *free;
            continue;
        }
        std::set<QChar> seen;
        if (claim(index, seen)) continue;
        const auto digit = std::ranges::find_if(digits, [&](QChar letter) { return !holder(index, letter); });
        if (digit != digits.end()) chosen[index] = *digit;
    }
    return chosen;
}

}  // namespace

std::map<LetterPlace, QChar> chooseMnemonics(const std::vector<const Control*>& controls,
    const std::vector<int>& parents, const std::function<bool(int id)>& prompts) {
    const auto tabsOf = [&](int id) {
        std::vector<std::pair<int, int>> tabs;
        if (controls[id]->kind == Kind::Tab) return tabs;
        for (int above = parents[id]; above != 0; above = parents[above])
            if (controls[above]->kind == Kind::Tab) tabs.emplace_back(parents[above], above);
        return tabs;
    };
    const auto rank = [](const Control& control) {
        return control.kind == Kind::Button && control.role != Control::Role::Plain ? 0
               : control.kind == Kind::Button                                       ? 1
                                                                                    : 2;
    };
    std::vector<LetterPlace> places;
    std::vector<Wanting> wanting;
    for (int pass = 0; pass < 3; ++pass)
        for (int id = 1; id < std::ssize(controls); ++id) {
            const Control& control = *controls[id];
            if (rank(control) != pass) continue;
            const bool reached = control.kind == Kind::Button || control.kind == Kind::Check ||
                                 control.kind == Kind::Tab || (control.kind == Kind::Label && prompts(id));
            // A button that shows only dots or a sign, as a lookup's does, is reached by Tab alone.
            const bool bare = control.kind == Kind::Button && lettersOf(qt(control.text)).isEmpty();
            if (reached && !control.text.empty() && !bare) {
                places.emplace_back(id, -1);
                wanting.push_back({qt(control.text), tabsOf(id), pass});
            }
            if (control.kind == Kind::Option)
                for (int item = 0; item < std::ssize(control.items); ++item) {
                    places.emplace_back(id, item);
                    wanting.push_back({qt(control.items[item].text), tabsOf(id), pass});
                }
        }
    // Controls outside the sheets, tabs among them, are reached from every page, so they choose first.
    std::vector<std::size_t> order(wanting.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_partition(order, [&](std::size_t index) { return wanting[index].tabs.empty(); });
    std::vector<Wanting> ordered;
    for (const std::size_t index : order) ordered.push_back(wanting[index]);

    const std::vector<std::optional<QChar>> chosen = choose(ordered);
    std::map<LetterPlace, QChar> letters;
    for (std::size_t at = 0; at < order.size(); ++at) letters[places[order[at]]] = chosen[at].value_or(QChar());
    return letters;
}

std::vector<QString> withLetters(const std::vector<QString>& texts) {
    std::vector<Wanting> wanting;
    for (const QString& text : texts) wanting.push_back({.text = text, .tabs = {}, .rank = 1});
    const std::vector<std::optional<QChar>> chosen = choose(wanting);
    std::vector<QString> shown;
    for (std::size_t index = 0; index < texts.size(); ++index)
        shown.push_back(marked(texts[index], chosen[index].value_or(QChar())));
    return shown;
}

QString marked(QString text, QChar letter) {
    if (!letter.isNull() && ownLetter(text) == letter) return text;
    text = withoutMarks(text);
    if (letter.isNull()) return text;
    if (const qsizetype at = placeOf(text, letter); at >= 0) return text.insert(at, '&');
    if (!letter.isDigit()) return text;
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    if (end > 0 && (text[end - 1] == ':' || text[end - 1] == '?')) --end;
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.insert(end, QStringLiteral(" (&") + letter + ')');
}

}  // namespace convenios::desktop
