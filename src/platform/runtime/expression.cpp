/*
 * Compiles an expression into a tree of closures and evaluates it on demand. `Parser` reads the
 * source once from left to right, by operator precedence, and resolves names as it meets them.
 * Each closure calls those of its operands, so an evaluation sees what the variables hold at that
 * moment. An empty node stands for failure and is passed up until the whole expression is empty.
 */
#include "runtime/expression.h"

#include <cctype>
#include <optional>

#include "runtime/record.h"

namespace convenios {
namespace {

using Value = Expression::Value;
using Node = std::function<Value()>;

std::string textOf(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return plainNumber(std::get<double>(value));
}

double numberOf(const Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? toNumber(*text) : std::get<double>(value);
}

// The text '0' is true, as it is not blank, while the number 0 is false.
bool truthOf(const Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? !isBlank(*text) : std::get<double>(value) != 0;
}

/// Two texts compare by bytes, trailing blanks aside; anything else as numbers.
std::partial_ordering compare(const Value& a, const Value& b) {
    const auto *x = std::get_if<std::string>(&a), *y = std::get_if<std::string>(&b);
    // '10' is less than '9' as texts, but '10' is greater than the number 9.
    if (x && y) return clipView(*x) <=> clipView(*y);
    return numberOf(a) <=> numberOf(b);
}

struct Operator {
    std::string_view symbol;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

// Named because NOT reads its operand from this level: `NOT a = b AND c` means `(NOT (a = b)) AND
// c`.
constexpr int comparison = 3;
// Above every operator in the table, so that a minus sign takes a single operand: `-a + b` is
// `(-a) + b`.
constexpr int tightest = 7;

// A symbol stands before those that it begins with.
constexpr Operator operators[] = {
    {"OR", 1, [](const Value& a, const Value& b) -> Value { return double(truthOf(a) || truthOf(b)); }},
    {"AND", 2, [](const Value& a, const Value& b) -> Value { return double(truthOf(a) && truthOf(b)); }},
    {"<>", comparison, [](const Value& a, const Value& b) -> Value { return double(std::is_neq(compare(a, b))); }},
    {"<=", comparison, [](const Value& a, const Value& b) -> Value { return double(std::is_lteq(compare(a, b))); }},
    {">=", comparison, [](const Value& a, const Value& b) -> Value { return double(std::is_gteq(compare(a, b))); }},
    {"<", comparison, [](const Value& a, const Value& b) -> Value { return double(std::is_lt(compare(a, b))); }},
    {">", comparison, [](const Value& a, const Value& b) -> Value { return double(std::is_gt(compare(a, b))); }},
    {"=", comparison, [](const Value& a, const Value& b) -> Value { return double(std::is_eq(compare(a, b))); }},
    {"&", 4, [](const Value& a, const Value& b) -> Value { return textOf(a) + textOf(b); }},
    {"+", 5, [](const Value& a, const Value& b) -> Value { return numberOf(a) + numberOf(b); }},
    {"-", 5, [](const Value& a, const Value& b) -> Value { return numberOf(a) - numberOf(b); }},
    {"*", 6, [](const Value& a, const Value& b) -> Value { return numberOf(a) * numberOf(b); }},
    {"/", 6, [](const Value& a, const Value& b) -> Value { return divideOrZero(numberOf(a), numberOf(b)); }},
};

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '.';
}

/// Every step returns an empty node for what it cannot read.
class Parser {
public:
    // Keeps only a view, so the source must outlive the parsing; the finished nodes do not refer
    // to it.
    explicit Parser(std::string_view source) : rest_(source) {}

    Node whole() {
        Node node = binary(1);
        // Text left over after a complete expression, such as a stray ")", makes all of it
        // invalid.
        return isBlank(rest_) ? node : nullptr;
    }

private:
    // Reads an operand and then the operators of at least precedence `lowest`; a weaker one stays
    // unread for the caller.
    Node binary(int lowest) {
        Node left = operand();
        while (left) {
            const Operator* found = takeOperator(lowest);
            if (!found) break;
            // One level higher, so that equal operators group from the left: in `8 - 3 - 2` the
            // right side stops after 3, which gives 5 - 2 = 3.
            Node right = binary(found->precedence + 1);
            if (!right) return nullptr;
            // Both sides are evaluated each time, for AND and OR as well.
            left = [apply = found->apply, a = std::move(left), b = std::move(right)] { return apply(a(), b()); };
        }
        return left;
    }

    Node operand() {
        // Counts operands over the whole expression, not the current depth, so a long flat chain
        // of more than 1000 is refused too. Such a chain also nests, to the left.
        if (++operands_ > maximumOperands) return nullptr;
        if (take("(")) return enclosed();
        if (take("'")) return literal();
        if (take("-")) return mapped(binary(tightest), [](const Value& v) -> Value { return -numberOf(v); });
        if (take("NOT")) return mapped(binary(comparison), [](const Value& v) -> Value { return double(!truthOf(v)); });
        if (take("UPPER")) return call([](const Value& v) -> Value { return upper(textOf(v)); });
        if (take("CLIP")) return call([](const Value& v) -> Value { return clip(textOf(v)); });

        // The failed attempts above have already skipped the blanks, so the word starts right
        // here. They also mean that NOT, UPPER and CLIP cannot name a variable.
        const std::string_view word = nextWord();
        rest_.remove_prefix(word.size());
        if (const auto number = parseNumber(word)) return [value = *number] { return value; };
        const Variable variable = findVariable(word);
        if (!variable) return nullptr;
        // The type is settled at compile time, the value is fetched at each evaluation.
        if (variable.type().isText()) return [variable] { return variable.string(); };
        return [variable] { return variable.number(); };
    }

    // The caller has taken the opening parenthesis. Inside, precedence starts again from the
    // lowest level.
    Node enclosed() {
        Node node = binary(1);
        return take(")") ? node : nullptr;
    }

    Node call(Value (*function)(const Value&)) { return take("(") ? mapped(enclosed(), function) : nullptr; }

    static Node mapped(Node node, Value (*function)(const Value&)) {
        if (!node) return nullptr;
        return [function, argument = std::move(node)] { return function(argument()); };
    }

    // Starts behind the opening quote. A doubled quote stands for one, so 'it''s' gives it's; a
    // text without a closing quote is an error.
    Node literal() {
        std::string text;
        for (;;) {
            const auto quote = rest_.find('\'');
            if (quote == std::string_view::npos) return nullptr;
            text += rest_.substr(0, quote);
            rest_.remove_prefix(quote + 1);
            if (!rest_.starts_with('\'')) return [text] { return text; };
            text += '\'';
            rest_.remove_prefix(1);
        }
    }

    const Operator* takeOperator(int lowest) {
        // The precedence is tested first because `take` consumes what it matches. The table's
        // order matters as well: with "<" before "<=", the "=" would be left over.
        for (const Operator& candidate : operators)
            if (candidate.precedence >= lowest && take(candidate.symbol)) return &candidate;
        return nullptr;
    }

    std::string_view nextWord() const {
        std::size_t size = 0;
        while (size < rest_.size() && isNameCharacter(rest_[size])) ++size;
        return rest_.substr(0, size);
    }

    bool take(std::string_view token) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        // A word must match the whole name ahead, so "OR" is not found in "ORDER"; a symbol need
        // only come next.
        if (isNameCharacter(token.front()) ? !sameText(nextWord(), token) : !rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    /// Bounds the depth of the tree, and so the stack.
    static constexpr int maximumOperands = 1000;

    std::string_view rest_;
    int operands_ = 0;
};

}  // namespace

Expression::Expression(std::string_view source) : root_(Parser(source).whole()) {}

std::string Expression::text() const {
    return root_ ? textOf(root_()) : std::string();
}

bool Expression::holds() const {
    return root_ && truthOf(root_());
}

}  // namespace convenios
