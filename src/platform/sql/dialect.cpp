#include "sql/dialect.h"

#include <algorithm>
#include <cctype>

#include "runtime/picture.h"

namespace convenios::sql {
namespace {

struct Token {
    enum Kind { Word, Literal, Symbol };

    Kind kind = Symbol;
    /// What is sent, with the blanks and comments before it. The rules edit this.
    std::string lead, text;
    /// What the rules look at: a word (with its qualifier) upper-cased, a symbol, or a literal's content.
    std::string value;
    /// Parentheses open around it.
    int depth = 0;

    bool is(std::string_view word) const { return kind != Literal && value == word; }
};

bool isWordCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || c == '_' || c == '$' || c == '.' || byte >= 0x80;
}

std::size_t endOf(std::string_view text, std::string_view closer, std::size_t from) {
    const auto found = text.find(closer, from);
    return found == std::string_view::npos ? text.size() : found + closer.size();
}

std::size_t leadSize(std::string_view text) {
    std::size_t size = 0;
    while (size < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[size])))
            ++size;
        else if (text.substr(size).starts_with("--"))
            size = endOf(text, "\n", size);
        else if (text.substr(size).starts_with("/*"))
            size = endOf(text, "*/", size + 2);
        else
            break;
    }
    return size;
}

std::size_t tokenSize(std::string_view text) {
    std::size_t size = 0;
    if (text.front() == '\'' || text.front() == '"') {
        // A doubled quote reads as two quoted pieces that touch.
        while (size < text.size() && text[size] == text.front()) size = endOf(text, text.substr(0, 1), size + 1);
    } else if (isWordCharacter(text.front())) {
        while (size < text.size() && isWordCharacter(text[size])) ++size;
        if (text[size - 1] == '.' && text.substr(size).starts_with('*')) ++size;
    } else {
        size = std::min(text.find_first_not_of("<>=!|"), text.size());
    }
    return std::max<std::size_t>(size, 1);
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    for (int depth = 0;;) {
        Token token;
        token.lead = text.substr(0, leadSize(text));
        text.remove_prefix(token.lead.size());
        if (text.empty()) break;
        token.text = text.substr(0, tokenSize(text));
        text.remove_prefix(token.text.size());
        token.kind = token.text[0] == '\''            ? Token::Literal
                     : isWordCharacter(token.text[0]) ? Token::Word
                                                      : Token::Symbol;
        token.value = token.kind == Token::Literal ? token.text.substr(1, token.text.size() - 2) : upper(token.text);
        if (token.is(")")) --depth;
        token.depth = depth;
        if (token.is("(")) ++depth;
        tokens.push_back(std::move(token));
    }
    if (!tokens.empty() && tokens.back().is(";")) tokens.pop_back();
    return tokens;
}

class Adapter {
public:
    Adapter(std::string_view statement, Engine engine, const Schema& schema)
        : tokens_(tokenize(statement)), postgres_(engine == Engine::PostgreSQL), schema_(schema) {}

    bool applies() const { return isAny(0, {"SELECT", "WITH", "INSERT", "UPDATE", "DELETE", "EXEC"}); }

    std::string adapted() {
        if (at(0).is("EXEC")) callProcedure();
        if (at(0).is("UPDATE")) unqualifyAssignments();
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (at(i).kind == Token::Literal && comparedWithDate(i)) makeIso(tokens_[i]);
            if (postgres_ && at(i).is("LIKE")) ignoreCase(i);
        }
        if (at(0).is("SELECT")) settleOrder();

        std::string statement;
        for (const Token& token : tokens_) statement.append(token.lead).append(token.text);
        return statement;
    }

private:
    static constexpr std::size_t none = std::string::npos;

    /// A position outside the statement gives a token that matches nothing.
    const Token& at(std::size_t i) const {
        static const Token outside;
        return i < tokens_.size() ? tokens_[i] : outside;
    }

    bool isAny(std::size_t i, std::initializer_list<std::string_view> words) const {
        return std::ranges::any_of(words, [&](std::string_view word) { return at(i).is(word); });
    }

    /// The first of these words outside all parentheses.
    std::size_t find(std::initializer_list<std::string_view> words) const {
        for (std::size_t i = 0; i < tokens_.size(); ++i)
            if (at(i).depth == 0 && isAny(i, words)) return i;
        return none;
    }

    /// Whether the token names a column that passes the test, in its own table or, unqualified, in one that the
    /// statement names.
    template <class Test>
    bool isColumn(const Token& token, Test test) const {
        if (token.kind != Token::Word) return false;
        const auto point = token.value.rfind('.');
        const std::string column = token.value.substr(point + 1);
        const auto passes = [&](const TableDefinition* table) {
            const Field* const field = table ? findField(table->fields, column) : nullptr;
            return field && test(*table, *field);
        };
        if (point != none)
            if (const auto* table = findTable(schema_, token.value.substr(0, point))) return passes(table);
        return std::ranges::any_of(tokens_,
            [&](const Token& word) { return word.kind == Token::Word && passes(findTable(schema_, word.value)); });
    }

    void callProcedure() {
        tokens_[0].text = postgres_ ? "CALL" : "INSERT INTO";
        if (at(1).kind == Token::Word) tokens_[1].text += postgres_ ? "(" : " VALUES(";
        tokens_.back().text += ")";
    }

    void unqualifyAssignments() {
        const std::size_t end = std::min(find({"WHERE", "FROM"}), tokens_.size());
        for (std::size_t i = 1; i < end; ++i)
            if (at(i).depth == 0 && at(i).kind == Token::Word && isAny(i - 1, {"SET", ","}))
                tokens_[i].text.erase(0, tokens_[i].text.rfind('.') + 1);
    }

    bool comparedWithDate(std::size_t i) const {
        const auto compares = [&](std::size_t position) {
            return isAny(position, {"=", "<>", "!=", "<", "<=", ">", ">=", "BETWEEN"});
        };
        const auto isDate = [&](std::size_t position) {
            return isColumn(
                at(position), [](const auto&, const Field& field) { return field.type.kind == FieldKind::Date; });
        };
        if (at(i).value.size() < 8) return false;
        return (compares(i - 1) && isDate(i - 2)) || (compares(i + 1) && isDate(i + 2)) ||
               (at(i - 1).is("AND") && at(i - 3).is("BETWEEN") && isDate(i - 4));
    }

    static void makeIso(Token& token) {
        static const Picture yearFirst = "@d10", dayFirst = "@d6";
        const bool startsWithYear = token.value.find_first_not_of("0123456789") >= 4;
        const auto day = (startsWithYear ? yearFirst : dayFirst).read(token.value);
        if (day && *day > 0) token.text = "'" + Date{static_cast<Long>(*day)}.iso() + "'";
    }

    void ignoreCase(std::size_t like) {
        tokens_[like].text = "ILIKE";
        std::size_t last = like;
        do {
            if (++last >= tokens_.size()) return;
            if (at(last).kind == Token::Word && at(last + 1).is("(")) ++last;
            if (at(last).is("("))
                for (++last; last + 1 < tokens_.size() && at(last).depth > at(like).depth;) ++last;
        } while (at(last + 1).is("||") && ++last);
        if (last < tokens_.size() && !at(last + 1).is("ESCAPE")) tokens_[last].text += " ESCAPE ''";
    }

    void settleOrder() {
        if (at(1).is("DISTINCT") || find({"UNION", "EXCEPT", "INTERSECT", "FOR", ";"}) != none) return;
        const std::size_t order = find({"ORDER"});
        const std::size_t end = std::min(find({"LIMIT", "OFFSET"}), tokens_.size());
        const std::string lastColumns = tieBreak(order != none, end);
        for (std::size_t i = order; i < end; ++i) {
            const auto isName = [](const TableDefinition& table, const Field& field) {
                return table.isNameColumn(field.name);
            };
            if (at(i).depth == 0 && !at(i + 1).is("COLLATE") && isColumn(at(i), isName))
                tokens_[i].text += postgres_ ? " COLLATE \"es-x-icu\"" : " COLLATE spanish";
        }
        if (!lastColumns.empty()) tokens_[end - 1].text += (order == none ? " ORDER BY " : ", ") + lastColumns;
    }

    /// The columns that make the order of the query's rows complete; empty when there are none to be had.
    std::string tieBreak(bool ordered, std::size_t end) const {
        if (const std::size_t group = find({"GROUP"}); group != none) {
            std::string columns;
            for (std::size_t i = group + 2; !ordered && i < std::min(end, find({"HAVING"})); ++i)
                columns += at(i).lead + at(i).text;
            return trim(columns);
        }
        const std::size_t from = find({"FROM"});
        const TableDefinition* const table = from == none ? nullptr : findTable(schema_, at(from + 1).value);
        if (!table || !table->stored()) return {};
        const bool aliased =
            at(from + 2).kind == Token::Word && !isAny(from + 2, {"WHERE", "ORDER", "INNER", "LEFT", "JOIN", "LIMIT"});
        const bool wholeRows = from == 2 && at(1).value.ends_with('*');
        const bool computed = find({"("}) < from;
        if (aliased || computed || !(ordered || wholeRows)) return {};
        return columnList(table->identity(), std::string(table->name) + ".");
    }

    std::vector<Token> tokens_;
    bool postgres_;
    const Schema& schema_;
};

}  // namespace

std::string adapt(std::string_view statement, Engine engine, const Schema& schema) {
    Adapter adapter(statement, engine, schema);
    return adapter.applies() ? adapter.adapted() : std::string(statement);
}

std::string literal(std::string_view text) {
    std::string result = "'";
    for (const char c : clipView(text)) {
        // A NUL would end the statement; no stored text holds one.
        if (c == '\0')
            result += "\uFFFD";
        else
            result.append(c == '\'' ? 2 : 1, c);
    }
    return result + "'";
}

bool isIdentifier(std::string_view text) {
    const auto isName = [](const std::string& name) {
        const auto isPart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
        return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) && std::ranges::all_of(name, isPart);
    };
    return !text.empty() && std::ranges::all_of(split(text, '.'), isName);
}

}  // namespace convenios::sql
