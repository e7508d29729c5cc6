#pragma once
// Expressions of report fields: columns of the data sets by name (PKNO, [PKNO],
// UCRETLER.NCMAAS), the report's variables, DATE, TIME, PAGE, PAGES, LINE, numbers,
// texts in quotes, + (addition, or concatenation when a side is a text), - * /,
// comparisons = <> < > <= >=, and or not, the functions IIF FORMAT TRIM UPPER LOWER
// COPY LENGTH ROUND ABS and the aggregates SUM COUNT MIN MAX AVG over the rows of
// the report. Function and keyword names ignore letter case.

#include "data/Value.h"

#include <QLocale>
#include <QString>

#include <memory>

namespace report {

struct ExprNode;

class Expression {
public:
    enum class Special { Date, Time, Page, Pages, Line };
    enum class Aggregate { Sum, Count, Min, Max, Avg };

    // What a name stands for.
    struct Resolved {
        enum Kind { Column, Constant, Builtin } kind = Constant;
        int slot = 0, column = 0;  // Column: which data set and which column
        db::Value constant;        // Constant: a variable's value
        Special special = Special::Date;
    };

    // Turns names into columns, variables and built-in values when a report is
    // prepared, and keeps the aggregates' arguments.
    class Binder {
    public:
        virtual ~Binder() = default;
        // Throws ReportError for an unknown name.
        virtual Resolved resolve(const QString& name) = 0;
        // Registers an aggregate; returns the index the context answers it by.
        // argument is nullptr for COUNT().
        virtual int aggregate(Aggregate kind, const ExprNode* argument) = 0;
    };

    // What an evaluation reads.
    class Context {
    public:
        virtual ~Context() = default;
        virtual const db::Value& column(int slot, int column) const = 0;
        virtual db::Value builtin(Special s) const = 0;
        virtual db::Value aggregate(int index) const = 0;
        virtual const QLocale& locale() const = 0;
    };

    Expression();
    ~Expression();
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;

    // Throws ReportError whose reason names the fault and its character position.
    static Expression parse(const QString& text);

    const QString& text() const { return text_; }
    // Resolves every name; throws ReportError for an unknown one. Once only.
    void bind(Binder& binder);
    bool uses(Special s) const;
    db::Value evaluate(const Context& context) const;
    // Evaluates one aggregate's argument (as registered with the binder).
    static db::Value evaluate(const ExprNode* node, const Context& context);

private:
    QString text_;
    std::unique_ptr<ExprNode> root_;
};

// Truth of a value in IIF and the logical operators: non-zero numbers, non-empty texts, valid dates.
bool isTrue(const db::Value& v);
// Orders two values: numbers by number, dates by date, otherwise by text. NULL reads
// as 0 beside a number and as "" beside a text.
int compareValues(const db::Value& a, const db::Value& b, const QLocale& locale);

}  // namespace report
