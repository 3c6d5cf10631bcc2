#include "sql/sqlite_grammar.h"

#include <algorithm>
#include <cctype>

#include "runtime/text.h"
#include "sql/status.h"

namespace convenios::sql {
namespace {

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

/// Letters, digits, '_', '$' and every byte of a character beyond ASCII make up SQLite's words and numbers.
bool wordCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || c == '_' || c == '$' || byte >= 0x80;
}

/// Where the quoted text that opens at `at` ends: a doubled closing quote stands for itself, except within [].
std::size_t quotedEnd(std::string_view text, std::size_t at) {
    const char close = text[at] == '[' ? ']' : text[at];
    for (std::size_t next = at + 1; next < text.size(); ++next) {
        if (text[next] != close) continue;
        if (close == ']' || next + 1 == text.size() || text[next + 1] != close) return next + 1;
        ++next;
    }
    return text.size();
}

/// Where the blanks and comments from `at` on end.
std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        if (blank(text[at])) {
            ++at;
        } else if (text.substr(at, 2) == "--") {
            at = std::min(text.find('\n', at), text.size());
        } else if (text.substr(at, 2) == "/*") {
            const std::size_t end = text.find("*/", at + 2);
            at = end == std::string_view::npos ? text.size() : end + 2;
        } else {
            break;
        }
    }
    return at;
}

bool isWord(std::string_view text, const SqliteToken& token, std::string_view word) {
    return token.kind == SqliteToken::Word && sameText(text.substr(token.begin, token.end - token.begin), word);
}

bool isSign(std::string_view text, const SqliteToken& token, char sign) {
    return token.kind == SqliteToken::Sign && text[token.begin] == sign;
}

/// The token that closes the parenthesis opened at `open`.
std::size_t closing(std::string_view text, const std::vector<SqliteToken>& tokens, std::size_t open) {
    int depth = 0;
    for (std::size_t at = open; at < tokens.size(); ++at) {
        depth += isSign(text, tokens[at], '(') ? 1 : isSign(text, tokens[at], ')') ? -1 : 0;
        if (depth == 0) return at;
    }
    throw DatabaseError("su sentencia no cierra un paréntesis");
}

/// The definitions between the parentheses of the column list, as ranges of tokens, and where the list opens.
struct Elements {
    std::size_t open = 0;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
};

Elements elementsOf(std::string_view text, const std::vector<SqliteToken>& tokens) {
    Elements elements;
    const auto open = std::ranges::find_if(tokens, [&](const SqliteToken& t) { return isSign(text, t, '('); });
    if (open == tokens.end()) throw DatabaseError("no se creó con una lista de columnas");
    elements.open = static_cast<std::size_t>(open - tokens.begin());
    const std::size_t close = closing(text, tokens, elements.open);
    std::size_t first = elements.open + 1;
    for (std::size_t at = first; at <= close; ++at) {
        if (isSign(text, tokens[at], '(')) at = closing(text, tokens, at);
        if (at != close && !isSign(text, tokens[at], ',')) continue;
        elements.ranges.emplace_back(first, at);
        first = at + 1;
    }
    return elements;
}

bool tableConstraint(std::string_view text, const SqliteToken& token) {
    return std::ranges::any_of(std::vector<std::string_view>{"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"},
        [&](std::string_view word) { return isWord(text, token, word); });
}

/// A cut of the statement's text, or a piece put in: cuts are made from the end backwards.
struct Edit {
    std::size_t begin, end;
    std::string text;
};

/// Takes out of the range each rule named as in `rule`, with the blanks before it. The range is left empty when
/// nothing else was in it.
bool cutRule(std::string_view text, const std::vector<SqliteToken>& tokens, std::pair<std::size_t, std::size_t> range,
    const ColumnRule& rule, std::vector<Edit>& edits) {
    std::size_t kept = 0;
    for (std::size_t at = range.first; at < range.second; ++at) {
        if (isSign(text, tokens[at], '(')) at = closing(text, tokens, at);
        const bool named = at + 3 < range.second && isWord(text, tokens[at], "CONSTRAINT") &&
                           sameText(tokenValue(text, tokens[at + 1]), rule.name) &&
                           isWord(text, tokens[at + 2], "CHECK") && isSign(text, tokens[at + 3], '(');
        if (!named) {
            ++kept;
            continue;
        }
        const std::size_t end = closing(text, tokens, at + 3);
        // The blanks before it on its line go with it; a line break may end a comment, and stays.
        std::size_t begin = tokens[at].begin;
        while (begin > 0 && (text[begin - 1] == ' ' || text[begin - 1] == '\t')) --begin;
        edits.push_back({begin, tokens[end].end, {}});
        at = end;
    }
    return kept == 0;
}

/// The rule goes before the column's first rule, so that SQLite, which tries them in their order, names it when a
/// value breaks it; or last, where the column has none.
Edit ruleInserted(std::string_view text, const std::vector<SqliteToken>& tokens,
    std::pair<std::size_t, std::size_t> range, const ColumnRule& rule) {
    const std::string written = "CONSTRAINT \"" + rule.name + "\" CHECK (" + rule.condition + ")";
    for (std::size_t at = range.first + 1; at < range.second; ++at) {
        if (isSign(text, tokens[at], '(')) at = closing(text, tokens, at);
        const bool named =
            isWord(text, tokens[at], "CONSTRAINT") && at + 2 < range.second && isWord(text, tokens[at + 2], "CHECK");
        // The previous one of its name is being cut out.
        if (named && sameText(tokenValue(text, tokens[at + 1]), rule.name) && at + 3 < range.second) {
            at = closing(text, tokens, at + 3);
            continue;
        }
        if (named || isWord(text, tokens[at], "CHECK")) return {tokens[at].begin, tokens[at].begin, written + " "};
    }
    return {tokens[range.second - 1].end, tokens[range.second - 1].end, " " + written};
}

}  // namespace

std::vector<SqliteToken> sqliteTokens(std::string_view text) {
    std::vector<SqliteToken> tokens;
    for (std::size_t at = skipBlanks(text, 0); at < text.size(); at = skipBlanks(text, tokens.back().end)) {
        const char c = text[at];
        if (c == '\'') {
            tokens.push_back({SqliteToken::Literal, at, quotedEnd(text, at)});
        } else if (c == '"' || c == '`' || c == '[') {
            tokens.push_back({SqliteToken::Quoted, at, quotedEnd(text, at)});
        } else if (wordCharacter(c)) {
            std::size_t end = at;
            while (end < text.size() && wordCharacter(text[end])) ++end;
            tokens.push_back({SqliteToken::Word, at, end});
        } else {
            tokens.push_back({SqliteToken::Sign, at, at + 1});
        }
    }
    return tokens;
}

std::string tokenValue(std::string_view text, const SqliteToken& token) {
    const std::string_view written = text.substr(token.begin, token.end - token.begin);
    if (token.kind == SqliteToken::Word || token.kind == SqliteToken::Sign || written.size() < 2)
        return {written.begin(), written.end()};
    const std::string inner(written.substr(1, written.size() - 2));
    if (written.front() == '[') return inner;
    const std::string quote(1, written.front());
    return replaceAll(inner, quote + quote, quote);
}

std::string withColumnRules(std::string_view text, const std::vector<ColumnRule>& rules) {
    const std::vector<SqliteToken> tokens = sqliteTokens(text);
    const Elements elements = elementsOf(text, tokens);
    std::vector<Edit> edits;
    for (const ColumnRule& rule : rules) {
        bool found = false;
        bool columns = true;
        for (const auto& range : elements.ranges) {
            if (range.first == range.second) continue;
            columns = columns && !tableConstraint(text, tokens[range.first]);
            const bool own = columns && sameText(tokenValue(text, tokens[range.first]), rule.column);
            // A table's rule that stood alone goes with the comma before it.
            if (cutRule(text, tokens, range, rule, edits) && !columns)
                edits.back().begin = tokens[range.first - 1].begin;
            if (!own) continue;
            found = true;
            if (!rule.condition.empty()) edits.push_back(ruleInserted(text, tokens, range, rule));
        }
        if (!found) throw DatabaseError("no tiene la columna " + rule.column);
    }
    std::ranges::sort(edits, [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
    std::string result(text);
    for (const Edit& edit : edits) result.replace(edit.begin, edit.end - edit.begin, edit.text);
    return result;
}

std::string renamedTable(std::string_view text, std::string_view name) {
    const std::vector<SqliteToken> tokens = sqliteTokens(text);
    const Elements elements = elementsOf(text, tokens);
    if (elements.open == 0) throw DatabaseError("su sentencia no nombra la tabla");
    // The name, perhaps with its schema's, comes last before the list of columns.
    std::size_t first = elements.open - 1;
    while (first >= 2 && isSign(text, tokens[first - 1], '.')) first -= 2;
    std::string renamed(text);
    renamed.replace(tokens[first].begin, tokens[elements.open - 1].end - tokens[first].begin, name);
    return renamed;
}

}  // namespace convenios::sql
