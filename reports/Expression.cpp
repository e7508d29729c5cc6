/*
 * Turns the text of a report expression into a tree and works out its value. The steps have a
 * fixed order: parse cuts the text into tokens and builds the tree, bind lets a Binder resolve the
 * names and register the aggregates, and evaluate walks the tree against a Context that supplies
 * column values, built-in values and finished totals. Binding changes the tree in place, while
 * evaluation leaves it untouched, so one bound expression can be evaluated again for each new row.
 * Faults in the text are thrown as ReportError with a character position.
 */
#include "Expression.h"

#include "Format.h"
#include "ReportError.h"

#include <cmath>
#include <vector>

namespace report {

// One node of the tree; kind decides which of the fields count. bindNode turns a Name into a
// Column, Constant or Builtin in place. Operands stand in args in written order, the left one
// first.
struct ExprNode {
    enum Kind { Constant, Name, Column, Builtin, Unary, Binary, Call, Aggregate } kind = Constant;
    db::Value constant;
    QString name;              // Name; Call: upper-case function; Unary/Binary: operator
    int slot = 0, column = 0;  // Column
    Expression::Special special = Expression::Special::Date;
    Expression::Aggregate aggregate = Expression::Aggregate::Sum;
    int index = 0;  // Aggregate: as registered
    std::vector<std::unique_ptr<ExprNode>> args;
};

namespace {

using Node = std::unique_ptr<ExprNode>;

// The text of a quoted string or a bracketed name is kept without its quotes or brackets, so [AD]
// and AD give the same token.
struct Token {
    enum Kind { End, Number, Text, Identifier, Symbol } kind = End;
    QString text;
    int position = 0;  // 1-based character position
};

// The position is filled in first and what last, so a "%1" quoted from the expression is not taken
// for a placeholder.
QString fault(const QString& what, int position) {
    return QStringLiteral("ifade hatası (%1. karakter): %2").arg(position).arg(what);
}

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'#'; }

// The list closes with an End token placed one character past the text, which gives the parser
// something to stop at and a position for "expression incomplete".
std::vector<Token> tokenize(const QString& s) {
    std::vector<Token> out;
    int i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        const int pos = i + 1;
        if (c.isSpace()) {
            ++i;
        } else if (c.isDigit()) {
            // Digits and points are gathered without a check: 1.2.3 becomes one token, which
            // primary() then refuses as a number. A minus sign is never part of it; unary()
            // handles that.
            int j = i;
            while (j < s.size() && (s[j].isDigit() || s[j] == u'.')) ++j;
            out.push_back({Token::Number, s.mid(i, j - i), pos});
            i = j;
        } else if (c == u'\'' || c == u'"') {
            QString text;
            int j = i + 1;
            for (;; ++j) {
                if (j >= s.size()) throw ReportError(fault(QStringLiteral("kapanmamış metin"), pos));
                // A doubled quote stands for one quote inside the text: 'a''b' reads as a'b. The
                // other kind of quote needs no doubling.
                if (s[j] == c) {
                    if (j + 1 < s.size() && s[j + 1] == c) {
                        text += c;
                        ++j;
                        continue;
                    }
                    break;
                }
                text += s[j];
            }
            out.push_back({Token::Text, text, pos});
            i = j + 1;
        } else if (c == u'[') {
            const int end = s.indexOf(u']', i);
            if (end < 0) throw ReportError(fault(QStringLiteral("kapanmamış ["), pos));
            const QString name = s.mid(i + 1, end - i - 1).trimmed();
            if (name.isEmpty()) throw ReportError(fault(QStringLiteral("boş alan adı"), pos));
            out.push_back({Token::Identifier, name, pos});
            i = end + 1;
        } else if (isNameStart(c)) {
            int j = i;
            // A point belongs to the name only when another name follows: A.B is one token, while
            // in A.1 the name ends at A and the point is then refused as an unexpected character.
            while (j < s.size() && (isNamePart(s[j]) || (s[j] == u'.' && j + 1 < s.size() && isNameStart(s[j + 1]))))
                ++j;
            out.push_back({Token::Identifier, s.mid(i, j - i), pos});
            i = j;
        } else {
            // Pairs are tried before single characters; otherwise <= would fall apart into < and
            // =.
            static const QStringList two = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
            const QString pair = s.mid(i, 2);
            if (two.contains(pair)) {
                out.push_back({Token::Symbol, pair, pos});
                i += 2;
            } else if (QStringLiteral("+-*/=<>(),").contains(c)) {
                out.push_back({Token::Symbol, QString(c), pos});
                ++i;
            } else {
                throw ReportError(fault(QStringLiteral("beklenmeyen karakter '%1'").arg(c), pos));
            }
        }
    }
    out.push_back({Token::End, {}, int(s.size()) + 1});
    return out;
}

// A new function needs its name here, its argument counts in arity() and a branch in
// callFunction(). Without the name call() refuses it; without the branch it answers NULL.
const QStringList& functionNames() {
    static const QStringList names = {QStringLiteral("IIF"),    QStringLiteral("FORMAT"), QStringLiteral("TRIM"),
                                      QStringLiteral("UPPER"),  QStringLiteral("LOWER"),  QStringLiteral("COPY"),
                                      QStringLiteral("LENGTH"), QStringLiteral("ROUND"),  QStringLiteral("ABS")};
    return names;
}

std::optional<Expression::Aggregate> aggregateNamed(const QString& upper) {
    if (upper == u"SUM") return Expression::Aggregate::Sum;
    if (upper == u"COUNT") return Expression::Aggregate::Count;
    if (upper == u"MIN") return Expression::Aggregate::Min;
    if (upper == u"MAX") return Expression::Aggregate::Max;
    if (upper == u"AVG") return Expression::Aggregate::Avg;
    return std::nullopt;
}

// The number of arguments each function takes (min, max).
std::pair<int, int> arity(const QString& f) {
    if (f == u"IIF") return {3, 3};
    if (f == u"FORMAT") return {2, 2};
    if (f == u"COPY") return {2, 3};
    if (f == u"ROUND") return {1, 2};
    return {1, 1};
}

// Recursive descent with one method per level of precedence, from the loosest to the tightest: OR,
// AND, NOT, comparison, + and -, * and /, unary minus, primary. Each level calls the next for its
// operands, so 2+3*4 becomes 2+(3*4). The loops hang the tree built so far on the left, so 10-4-3
// is (10-4)-3, which is 3.
class Parser {
public:
    explicit Parser(const QString& text) : tokens_(tokenize(text)) {}

    Node parseAll() {
        if (peek().kind == Token::End) throw ReportError(fault(QStringLiteral("boş ifade"), 1));
        Node n = orExpr();
        // A complete expression followed by anything else is an error: in "1 2" the 2 at character
        // 3 is reported as surplus.
        if (peek().kind != Token::End)
            throw ReportError(fault(QStringLiteral("fazladan '%1'").arg(peek().text), peek().position));
        return n;
    }

private:
    const Token& peek() const { return tokens_[pos_]; }
    // The End token is taken only in primary(), which then throws, so pos_ never runs past the
    // list for a later peek().
    Token take() { return tokens_[pos_++]; }
    bool isSymbol(const char* s) const { return peek().kind == Token::Symbol && peek().text == QLatin1String(s); }
    bool isWord(const char* w) const {
        return peek().kind == Token::Identifier && peek().text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    void expect(const char* s) {
        if (!isSymbol(s))
            throw ReportError(fault(QStringLiteral("'%1' bekleniyor").arg(QLatin1String(s)), peek().position));
        ++pos_;
    }

    static Node make(ExprNode::Kind k, const QString& name = {}) {
        auto n = std::make_unique<ExprNode>();
        n->kind = k;
        n->name = name;
        return n;
    }
    static Node binary(const QString& op, Node a, Node b) {
        Node n = make(ExprNode::Binary, op);
        n->args.push_back(std::move(a));
        n->args.push_back(std::move(b));
        return n;
    }

    Node orExpr() {
        Node n = andExpr();
        while (isWord("or")) {
            ++pos_;
            n = binary(QStringLiteral("OR"), std::move(n), andExpr());
        }
        return n;
    }
    Node andExpr() {
        Node n = notExpr();
        while (isWord("and")) {
            ++pos_;
            n = binary(QStringLiteral("AND"), std::move(n), notExpr());
        }
        return n;
    }
    Node notExpr() {
        // NOT takes in a whole comparison: not A = B means not (A = B). The recursion allows NOT
        // to be repeated.
        if (isWord("not")) {
            ++pos_;
            Node n = make(ExprNode::Unary, QStringLiteral("NOT"));
            n->args.push_back(notExpr());
            return n;
        }
        return comparison();
    }
    Node comparison() {
        Node n = additive();
        static const QStringList ops = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
                                        QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">=")};
        // An if and not a loop, so comparisons do not chain: in A < B < C the second < is left
        // over and reported as an error.
        if (peek().kind == Token::Symbol && ops.contains(peek().text)) {
            const QString op = take().text;
            n = binary(op, std::move(n), additive());
        }
        return n;
    }
    Node additive() {
        Node n = multiplicative();
        while (isSymbol("+") || isSymbol("-")) {
            const QString op = take().text;
            n = binary(op, std::move(n), multiplicative());
        }
        return n;
    }
    Node multiplicative() {
        Node n = unary();
        while (isSymbol("*") || isSymbol("/")) {
            const QString op = take().text;
            n = binary(op, std::move(n), unary());
        }
        return n;
    }
    Node unary() {
        // The sign binds tighter than * and /, and because multiplicative() asks for unary() on
        // both sides, 2*-3 needs no brackets.
        if (isSymbol("-")) {
            ++pos_;
            Node n = make(ExprNode::Unary, QStringLiteral("-"));
            n->args.push_back(unary());
            return n;
        }
        return primary();
    }
    Node primary() {
        const Token t = take();
        switch (t.kind) {
        case Token::Number: {
            Node n = make(ExprNode::Constant);
            bool ok = false;
            // The point decides the type: 2 is a 64-bit integer and 2.0 a double, and arithmetic()
            // later keeps integers apart from doubles. An integer too large for 64 bits fails the
            // conversion and is reported.
            if (t.text.contains(u'.')) n->constant = t.text.toDouble(&ok);
            else n->constant = std::int64_t(t.text.toLongLong(&ok));
            if (!ok) throw ReportError(fault(QStringLiteral("geçersiz sayı '%1'").arg(t.text), t.position));
            return n;
        }
        case Token::Text: {
            Node n = make(ExprNode::Constant);
            n->constant = t.text;
            return n;
        }
        case Token::Identifier: {
            // Only an opening bracket makes an identifier a call; without one even SUM is a plain
            // name for the Binder to resolve.
            if (!isSymbol("(")) return make(ExprNode::Name, t.text);
            ++pos_;
            return call(t);
        }
        case Token::Symbol:
            if (t.text == u"(") {
                Node n = orExpr();
                expect(")");
                return n;
            }
            throw ReportError(fault(QStringLiteral("beklenmeyen '%1'").arg(t.text), t.position));
        case Token::End: break;
        }
        throw ReportError(fault(QStringLiteral("ifade eksik"), t.position));
    }
    Node call(const Token& t) {
        // QString::toUpper ignores the locale, so iif becomes IIF; Turkish rules would give dotted
        // capitals that match no function.
        const QString f = t.text.toUpper();
        std::vector<Node> args;
        if (!isSymbol(")")) {
            args.push_back(orExpr());
            while (isSymbol(",")) {
                ++pos_;
                args.push_back(orExpr());
            }
        }
        expect(")");
        if (auto agg = aggregateNamed(f)) {
            // COUNT alone may stand without an argument; the Binder then receives nullptr in place
            // of an argument tree.
            const bool countAll = *agg == Expression::Aggregate::Count && args.empty();
            if (!countAll && args.size() != 1)
                throw ReportError(fault(QStringLiteral("%1 tek değer alır").arg(t.text), t.position));
            Node n = make(ExprNode::Aggregate, f);
            n->aggregate = *agg;
            n->args = std::move(args);
            return n;
        }
        if (!functionNames().contains(f))
            throw ReportError(fault(QStringLiteral("bilinmeyen işlev '%1'").arg(t.text), t.position));
        const auto [least, most] = arity(f);
        if (int(args.size()) < least || int(args.size()) > most)
            throw ReportError(
                fault(QStringLiteral("%1 işlevi %2 değer alır")
                          .arg(t.text)
                          .arg(least == most ? QString::number(least) : QStringLiteral("%1-%2").arg(least).arg(most)),
                      t.position));
        Node n = make(ExprNode::Call, f);
        n->args = std::move(args);
        return n;
    }

    std::vector<Token> tokens_;
    size_t pos_ = 0;
};

// Resolves the names below n and registers its aggregates. insideAggregate is passed down through
// all operands, so a nested aggregate is found however deep it lies, as in SUM(1 + MAX(A)).
void bindNode(ExprNode& n, Expression::Binder& b, bool insideAggregate) {
    if (n.kind == ExprNode::Aggregate) {
        if (insideAggregate) throw ReportError(QStringLiteral("toplama işlevleri iç içe kullanılamaz"));
        // The argument is bound before it is registered, so the Binder receives a tree that is
        // ready to evaluate. The pointer it gets still belongs to this expression.
        for (auto& a : n.args) bindNode(*a, b, true);
        n.index = b.aggregate(n.aggregate, n.args.empty() ? nullptr : n.args.front().get());
        return;
    }
    if (n.kind == ExprNode::Name) {
        const Expression::Resolved r = b.resolve(n.name);
        switch (r.kind) {
        case Expression::Resolved::Column:
            n.kind = ExprNode::Column;
            n.slot = r.slot;
            n.column = r.column;
            break;
        case Expression::Resolved::Constant:
            n.kind = ExprNode::Constant;
            n.constant = r.constant;
            break;
        case Expression::Resolved::Builtin:
            n.kind = ExprNode::Builtin;
            n.special = r.special;
            break;
        }
        return;
    }
    for (auto& a : n.args) bindNode(*a, b, insideAggregate);
}

bool usesNode(const ExprNode& n, Expression::Special s) {
    if (n.kind == ExprNode::Builtin && n.special == s) return true;
    for (const auto& a : n.args)
        if (usesNode(*a, s)) return true;
    return false;
}

bool isDateLike(const db::Value& v) { return v.isDate() || v.isTimestamp(); }

// A date moves by whole days, with the number rounded: 1.5 moves it by 2. A timestamp moves by
// seconds, so 0.5 is 43200 seconds, half a day.
db::Value shiftDate(const db::Value& date, double days) {
    if (date.isDate()) return date.toDate().addDays(std::int64_t(std::llround(days)));
    return date.toDateTime().addSecs(std::int64_t(std::llround(days * 86400)));
}

// Keeps the result of two non-double operands an integer: 5+2 is the integer 7, 5+2.0 the double
// 7.
db::Value number(double v, bool integral) {
    if (integral) return std::int64_t(std::llround(v));
    return v;
}

db::Value arithmetic(const QString& op, const db::Value& a, const db::Value& b, const QLocale& locale) {
    if (op == u"+") {
        // This has to come before the joining of texts, which would also accept a date. Only date
        // + number moves the date; number + date is joined as text.
        if (isDateLike(a) && b.isNumber()) return shiftDate(a, b.toDouble());
        if (a.isText() || b.isText() || isDateLike(a) || isDateLike(b))
            return plainText(a, locale) + plainText(b, locale);
        if (a.isNull() && b.isNull()) return {};
        return number(a.toDouble() + b.toDouble(), !a.isDouble() && !b.isDouble());
    }
    if (op == u"-") {
        // Counts the days from b to a, so a later date minus an earlier one is positive: 5 March
        // minus 1 March is 4. Times of day do not count.
        if (isDateLike(a) && isDateLike(b)) return std::int64_t(b.toDate().daysTo(a.toDate()));
        if (isDateLike(a) && b.isNumber()) return shiftDate(a, -b.toDouble());
        if (a.isNull() && b.isNull()) return {};
        return number(a.toDouble() - b.toDouble(), !a.isDouble() && !b.isDouble());
    }
    if (op == u"*") {
        if (a.isNull() && b.isNull()) return {};
        return number(a.toDouble() * b.toDouble(), !a.isDouble() && !b.isDouble());
    }
    // A division by zero prints as an empty field rather than stopping the report.
    if (b.toDouble() == 0.0) return {};
    // Division answers a double even for two integers: 6/4 is 1.5.
    return a.toDouble() / b.toDouble();
}

db::Value callFunction(const ExprNode& n, const Expression::Context& c) {
    const QString& f = n.name;
    // IIF comes before the arguments are evaluated, so only the chosen branch is worked out.
    if (f == u"IIF")
        return isTrue(Expression::evaluate(n.args[0].get(), c)) ? Expression::evaluate(n.args[1].get(), c)
                                                                : Expression::evaluate(n.args[2].get(), c);
    std::vector<db::Value> v;
    for (const auto& a : n.args) v.push_back(Expression::evaluate(a.get(), c));
    const QLocale& locale = c.locale();
    if (f == u"FORMAT") return applyMask(plainText(v[0], locale), v[1], locale);
    if (f == u"TRIM") return plainText(v[0], locale).trimmed();
    if (f == u"UPPER") return locale.toUpper(plainText(v[0], locale));
    if (f == u"LOWER") return locale.toLower(plainText(v[0], locale));
    if (f == u"LENGTH") return std::int64_t(plainText(v[0], locale).size());
    if (f == u"COPY") {
        const QString s = plainText(v[0], locale);
        // Positions count from 1: COPY('ABCDE', 2, 3) calls mid(1, 3) and gives BCD. A start below
        // 1 is raised to 1, a negative length gives an empty text, and without a length the rest
        // is taken.
        const int start = std::max(1, v[1].toInt());
        return v.size() > 2 ? s.mid(start - 1, std::max(0, v[2].toInt())) : s.mid(start - 1);
    }
    if (f == u"ROUND") {
        if (v[0].isNull()) return {};
        const int places = v.size() > 1 ? v[1].toInt() : 0;
        // Negative places round to the left of the point: ROUND(1234.5, -2) scales by 0.01 to
        // 12.345, rounds to 12 and gives 1200. With zero or fewer places the answer is an integer.
        // Halves go away from zero.
        const double scale = std::pow(10.0, places);
        const double r = std::round(v[0].toDouble() * scale) / scale;
        return places <= 0 ? db::Value(std::int64_t(std::llround(r))) : db::Value(r);
    }
    if (f == u"ABS") {
        if (v[0].isInteger()) return std::int64_t(std::llabs(v[0].toInt64()));
        if (v[0].isNull()) return {};
        return std::fabs(v[0].toDouble());
    }
    return {};
}

}  // namespace

// NULL counts as false. Text is judged by being empty or not, so '0' is true while the number 0 is
// false.
bool isTrue(const db::Value& v) {
    if (v.isNumber()) return v.toDouble() != 0.0;
    if (v.isText()) return !v.toString().isEmpty();
    if (isDateLike(v)) return v.toDateTime().isValid();
    return false;
}

int compareValues(const db::Value& a, const db::Value& b, const QLocale& locale) {
    const auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    // Two NULLs are left out here and meet as equal texts at the end; a single NULL is compared
    // with a number as a number.
    if ((a.isNumber() || a.isNull()) && (b.isNumber() || b.isNull()) && !(a.isNull() && b.isNull()))
        return sign(a.toDouble(), b.toDouble());
    if (isDateLike(a) && isDateLike(b)) return sign(a.toDateTime(), b.toDateTime());
    // Mixed types end up here and are compared as text, by character code. The locale shapes the
    // texts but not their order.
    return plainText(a, locale).compare(plainText(b, locale));
}

// These are defined here because destroying the tree needs the full ExprNode, which is declared in
// this file.
Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

Expression Expression::parse(const QString& text) {
    Expression e;
    e.text_ = text;
    e.root_ = Parser(text).parseAll();
    return e;
}

// Needed once after parse and before evaluate. A second call would find the names already resolved
// but register the aggregates again.
void Expression::bind(Binder& binder) {
    if (root_) bindNode(*root_, binder, false);
}

// Built-in nodes come into being during bind, so before it the answer is false.
bool Expression::uses(Special s) const { return root_ && usesNode(*root_, s); }

db::Value Expression::evaluate(const Context& context) const {
    return root_ ? evaluate(root_.get(), context) : db::Value();
}

// Works on any subtree, so the argument of an aggregate can be evaluated on its own.
db::Value Expression::evaluate(const ExprNode* n, const Context& c) {
    switch (n->kind) {
    case ExprNode::Constant: return n->constant;
    case ExprNode::Name: return {};  // not bound: nothing to read
    case ExprNode::Column: return c.column(n->slot, n->column);
    case ExprNode::Builtin: return c.builtin(n->special);
    // The total is fetched by the number given at registration; the argument is not evaluated
    // here.
    case ExprNode::Aggregate: return c.aggregate(n->index);
    case ExprNode::Call: return callFunction(*n, c);
    case ExprNode::Unary: {
        const db::Value v = evaluate(n->args[0].get(), c);
        // NOT of NULL is 1, because isTrue takes NULL as false.
        if (n->name == u"NOT") return std::int64_t(isTrue(v) ? 0 : 1);
        if (v.isNull()) return {};
        if (v.isInteger()) return -v.toInt64();
        return -v.toDouble();
    }
    case ExprNode::Binary: {
        const QString& op = n->name;
        // AND and OR stop at the left side when it settles the answer; the right side is then not
        // evaluated.
        if (op == u"AND")
            return std::int64_t(isTrue(evaluate(n->args[0].get(), c)) && isTrue(evaluate(n->args[1].get(), c)));
        if (op == u"OR")
            return std::int64_t(isTrue(evaluate(n->args[0].get(), c)) || isTrue(evaluate(n->args[1].get(), c)));
        const db::Value a = evaluate(n->args[0].get(), c);
        const db::Value b = evaluate(n->args[1].get(), c);
        if (op == u"+" || op == u"-" || op == u"*" || op == u"/") return arithmetic(op, a, b, c.locale());
        const int cmp = compareValues(a, b, c.locale());
        bool r = false;
        if (op == u"=") r = cmp == 0;
        else if (op == u"<>") r = cmp != 0;
        else if (op == u"<") r = cmp < 0;
        else if (op == u">") r = cmp > 0;
        else if (op == u"<=") r = cmp <= 0;
        else if (op == u">=") r = cmp >= 0;
        // A comparison gives the integer 1 or 0, so it can be used in a calculation: (A > 5) * 10
        // is 10 or 0.
        return std::int64_t(r);
    }
    }
    return {};
}

}  // namespace report
