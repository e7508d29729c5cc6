/*
 * Lays the bands of a report out on pages and returns them as drawing items. Building comes first:
 * field and group expressions are compiled and bound to data slots and accumulators, slot 0 being
 * the detail's rows. A layout pass then walks those rows, finds group changes, feeds the
 * accumulators and places bands at the running position y_. Fields are evaluated when their band
 * is placed, from row_, slotRows_, pageNumber_ and the accumulators as they stand then, so the
 * order of closing, opening, counting and placing decides what is printed.
 */
#include "ReportEngine.h"

#include "Expression.h"
#include "Format.h"
#include "ReportError.h"

namespace report {

namespace {

// control points into the Report, which therefore has to outlive the engine and keep its bands
// unchanged meanwhile.
struct CompiledControl {
    const Control* control;
    Expression expression;  // fields only
    FontSpec font;
};

struct CompiledBand {
    const Band* band = nullptr;
    std::vector<CompiledControl> controls;
    bool prints() const { return band && band->prints(); }
    // 0 for a band that does not print, so hidden bands add nothing to the space sums for page
    // breaks.
    double height() const { return prints() ? band->height : 0; }
};

// Serves expressions from both sides: as Binder it turns names and aggregates into slots and
// accumulator indexes while compiling, as Context it supplies their values while laying out. An
// engine is good for one run(), which moves the result out.
class Engine : Expression::Binder, Expression::Context {
public:
    Engine(const Report& r, const DataSets& data, const PrepareOptions& options)
        : r_(r), data_(data), options_(options) {
        // Has to come first: resolve() and the sub-detail links look columns up in slots_.front().
        bindMaster();
        titleBand_ = compile(r.titleBand, -1);
        pageHeader_ = compile(r.pageHeader, -1);
        columnHeader_ = compile(r.columnHeader, -1);
        for (size_t g = 0; g < r.groups.size(); ++g) {
            const Group& group = r.groups[g];
            // An aggregate in a group's expression runs over the whole report. Without this line
            // it would take the scope left behind by the field compiled before it.
            scope_ = {Scope::Report, -1};
            groupKeys_.push_back(compileExpression(group.expression, group.sourceLine));
            groupHeaders_.push_back(compile(group.header, int(g)));
            groupFooters_.push_back(compile(group.footer, int(g)));
        }
        detail_ = compile(r.detail, -1);
        for (const SubDetail& sub : r.subDetails) subDetails_.push_back(compile(sub));
        summary_ = compile(r.summary, -1);
        pageFooter_ = compile(r.pageFooter, -1);
    }

    PreparedReport run() {
        layOut();
        // Only a report that prints the page count needs the count first.
        if (usesPageCount_) {
            // The total was 0 during the first pass. Heights come from the bands and not from
            // their text, so printing the real number moves no band to another page.
            totalPages_ = out_.pageCount();
            layOut();
        }
        return std::move(out_);
    }

private:
    // Says when an accumulator is cleared within a pass: not at all for Report, at every new page
    // for Page, and for Group when that group or one around it opens again. group is an index into
    // the report's groups, -1 for the other kinds.
    struct Scope {
        enum Kind { Report, Page, Group } kind = Report;
        int group = -1;
    };
    // One for each aggregate bound, so two fields with the same sum keep separate totals. argument
    // is null when rows are counted without looking at a value; otherwise it points into an
    // expression's tree, which has to live as long as the accumulator.
    struct Accumulator {
        Expression::Aggregate kind = Expression::Aggregate::Sum;
        const ExprNode* argument = nullptr;
        Scope scope;
        double sum = 0;
        std::int64_t count = 0;
        // True while every value added was an integer. 2 + 3 then gives the integer 5, while 2 +
        // 3.5 gives the double 5.5.
        bool integral = true;
        db::Value least, most;
        void clear() {
            sum = 0;
            count = 0;
            integral = true;
            least = most = db::Value();
        }
    };

    // --- building ---

    void bindMaster() {
        const QString name = r_.dataSet.isEmpty() && !data_.isEmpty() ? data_.names().front() : r_.dataSet;
        std::shared_ptr<const DataSet> master = data_.find(name);
        if (!master && !r_.dataSet.isEmpty())
            throw ReportError(QStringLiteral("'%1' veri kümesi rapora bağlanmadı").arg(r_.dataSet), r_.sourceFile);
        // No data is bound at all: an empty set takes slot 0, so the title, the headers and the
        // summary still print, with no detail rows.
        if (!master) master = std::make_shared<const DataSet>();
        // Named, so that NAME.COLUMN of the detail's own data set reads the current row.
        addSlot(master, name);
    }

    // The three lists run in parallel and grow only here. Compiled expressions keep the returned
    // index, so slots must not be removed or reordered. A new slot starts on row 0.
    int addSlot(std::shared_ptr<const DataSet> set, const QString& name) {
        slots_.push_back(std::move(set));
        slotNames_ << name.toUpper();
        slotRows_.push_back(0);
        return int(slots_.size()) - 1;
    }

    struct CompiledSubDetail {
        CompiledBand band;
        int slot = 0;
        int masterColumn = -1;                  // -1: every row under every detail row
        QHash<QString, std::vector<int>> rows;  // the rows by their link value
        std::vector<int> all;
    };

    CompiledSubDetail compile(const SubDetail& sub) {
        const auto fault = [&](const QString& reason) { return ReportError(reason, r_.sourceFile, sub.sourceLine); };
        auto set = data_.find(sub.dataSet);
        if (!set) throw fault(QStringLiteral("'%1' veri kümesi rapora bağlanmadı").arg(sub.dataSet));
        CompiledSubDetail c;
        // A slot of its own: NAME.COLUMN elsewhere still reads the data set's first row.
        c.slot = addSlot(set, QString());
        int childColumn = -1;
        if (!sub.masterColumn.isEmpty()) {
            c.masterColumn = slots_.front()->columnIndex(sub.masterColumn);
            if (c.masterColumn < 0) throw fault(QStringLiteral("bilinmeyen alan '%1'").arg(sub.masterColumn));
            // With only the master column named, the same column name is used on both sides of the
            // link.
            const QString child = sub.childColumn.isEmpty() ? sub.masterColumn : sub.childColumn;
            childColumn = set->columnIndex(child);
            if (childColumn < 0)
                throw fault(QStringLiteral("'%1' veri kümesinde '%2' alanı yok").arg(sub.dataSet, child));
        }
        // Fills either all or rows. Indexing by link value once spares a scan of the set for every
        // detail row. The key is text, so printSubDetails has to form it with the same plainText
        // and locale. Rows under one key keep the order of the data set.
        for (int row = 0; row < set->rowCount(); ++row) {
            if (childColumn < 0) c.all.push_back(row);
            else c.rows[plainText(set->value(row, childColumn), options_.locale)].push_back(row);
        }
        // While subSlot_ is set, resolve() tries this data set first. It goes back to -1 after the
        // band, so that the summary and the page footer, compiled later, do not pick up the
        // sub-detail's columns.
        subSlot_ = c.slot;
        subName_ = sub.dataSet.toUpper();
        c.band = compile(sub.band, -1);
        subSlot_ = -1;
        return c;
    }

    CompiledBand compile(const Band& band, int group) {
        CompiledBand b;
        b.band = &band;
        for (const Control& c : band.controls) {
            // The font is settled here once: the control's own, else the band's, else the
            // report's.
            CompiledControl cc{&c, {}, c.font.value_or(band.font.value_or(r_.font))};
            if (c.kind == Control::Kind::Field) {
                // Set before compiling, because aggregate() copies scope_ into each accumulator
                // during bind().
                scope_ = scopeOf(c.reset, band.kind, group);
                cc.expression = compileExpression(c.text, c.sourceLine ? c.sourceLine : band.sourceLine);
            }
            b.controls.push_back(std::move(cc));
        }
        return b;
    }

    // With two groups, Reset::Band gives group 0 in the outer header or footer, the page in a page
    // footer and the report in the detail band. Reset::Group in the detail or a sub-detail band
    // gives group 1, the innermost; in title, page, column and summary bands there is no group
    // around, so it falls back to the report.
    Scope scopeOf(Reset reset, BandKind kind, int group) const {
        const int innermost = int(r_.groups.size()) - 1;
        const bool groupBand = kind == BandKind::GroupHeader || kind == BandKind::GroupFooter;
        const bool pageBand = kind == BandKind::PageHeader || kind == BandKind::PageFooter;
        switch (reset) {
        case Reset::Report: return {Scope::Report, -1};
        case Reset::Page: return {Scope::Page, -1};
        case Reset::Group:
            if (groupBand) return {Scope::Group, group};
            if ((kind == BandKind::Detail || kind == BandKind::SubDetail) && innermost >= 0)
                return {Scope::Group, innermost};
            return {Scope::Report, -1};
        case Reset::Band: break;
        }
        if (groupBand) return {Scope::Group, group};
        if (pageBand) return {Scope::Page, -1};
        return {Scope::Report, -1};
    }

    // Errors raised by resolve() carry no place; they are thrown again here with the template file
    // and the line. This is also where a use of the page total is noticed, which makes run() lay
    // out twice.
    Expression compileExpression(const QString& text, int line) {
        try {
            Expression e = Expression::parse(text);
            e.bind(*this);
            if (e.uses(Expression::Special::Pages)) usesPageCount_ = true;
            return e;
        } catch (const ReportError& e) {
            throw ReportError(e.reason(), r_.sourceFile, line);
        }
    }

    // The first match wins: built-in names, then NAME.COLUMN, the sub-detail's own column, the
    // detail's column and last a report variable. A column called DATE is thus hidden by the
    // built-in but can still be read as NAME.DATE, and a variable is hidden by a column of the
    // same name.
    Expression::Resolved resolve(const QString& name) override {
        const QString upper = name.toUpper();
        Expression::Resolved r;
        r.kind = Expression::Resolved::Builtin;
        if (upper == u"DATE") {
            r.special = Expression::Special::Date;
            return r;
        }
        if (upper == u"TIME") {
            r.special = Expression::Special::Time;
            return r;
        }
        if (upper == u"PAGE" || upper == u"PAGE#") {
            r.special = Expression::Special::Page;
            return r;
        }
        if (upper == u"PAGES" || upper == u"TOTALPAGES#") {
            r.special = Expression::Special::Pages;
            return r;
        }
        if (upper == u"LINE" || upper == u"LINE#") {
            r.special = Expression::Special::Line;
            return r;
        }
        const int dot = name.indexOf(u'.');
        if (dot > 0) {
            const QString setName = name.left(dot);
            const QString column = name.mid(dot + 1);
            // Inside a sub-detail band its own set name means the row being printed. Elsewhere the
            // detail's set name finds slot 0, the current row, and another set gets one shared
            // slot that stays on its first row. Sub-detail slots have empty names, so this search
            // does not find them.
            int slot =
                subSlot_ >= 0 && setName.toUpper() == subName_ ? subSlot_ : int(slotNames_.indexOf(setName.toUpper()));
            if (slot < 0) {
                auto set = data_.find(setName);
                if (!set) throw ReportError(QStringLiteral("'%1' veri kümesi rapora bağlanmadı").arg(setName));
                slot = addSlot(set, setName);
            }
            const int c = slots_[size_t(slot)]->columnIndex(column);
            if (c < 0) throw ReportError(QStringLiteral("'%1' veri kümesinde '%2' alanı yok").arg(setName, column));
            r.kind = Expression::Resolved::Column;
            r.slot = slot;
            r.column = c;
            return r;
        }
        if (subSlot_ >= 0) {
            const int own = slots_[size_t(subSlot_)]->columnIndex(name);
            if (own >= 0) {
                r.kind = Expression::Resolved::Column;
                r.slot = subSlot_;
                r.column = own;
                return r;
            }
        }
        const int c = slots_.front()->columnIndex(name);
        if (c >= 0) {
            r.kind = Expression::Resolved::Column;
            r.slot = 0;
            r.column = c;
            return r;
        }
        if (auto v = r_.variable(name)) {
            r.kind = Expression::Resolved::Constant;
            r.constant = *v;
            return r;
        }
        throw ReportError(QStringLiteral("bilinmeyen alan '%1'").arg(name));
    }

    // Called while an expression is bound. The index returned is what the other aggregate()
    // receives at print time, so accumulators_ may only grow.
    int aggregate(Expression::Aggregate kind, const ExprNode* argument) override {
        Accumulator a;
        a.kind = kind;
        a.argument = argument;
        a.scope = scope_;
        accumulators_.push_back(a);
        return int(accumulators_.size()) - 1;
    }

    // --- reading ---

    const db::Value& column(int slot, int column) const override {
        static const db::Value null;
        const DataSet& set = *slots_[size_t(slot)];
        // Slot 0 follows row_, which the layout moves; its entry in slotRows_ is not used.
        const int row = slot == 0 ? row_ : slotRows_[size_t(slot)];
        // A row outside the set reads as null, so a field over an empty data set has no value
        // instead of reading past the end.
        if (row < 0 || row >= set.rowCount()) return null;
        return set.value(row, column);
    }

    db::Value builtin(Expression::Special s) const override {
        switch (s) {
        case Expression::Special::Date: return options_.now.date();
        case Expression::Special::Time: return options_.now.time().toString(QStringLiteral("hh:mm:ss"));
        case Expression::Special::Page: return pageNumber_;
        case Expression::Special::Pages: return totalPages_;
        // row_ counts from 0, the printed line number from 1; it runs through the whole report and
        // does not restart with a group or page.
        case Expression::Special::Line: return row_ + 1;
        }
        return {};
    }

    // With no value counted, SUM gives the integer 0, while AVG, MIN and MAX give null. For 2, 3
    // and a null, COUNT of the field is 2, SUM 5 and AVG 2.5.
    db::Value aggregate(int index) const override {
        const Accumulator& a = accumulators_[size_t(index)];
        switch (a.kind) {
        case Expression::Aggregate::Count: return a.count;
        case Expression::Aggregate::Sum:
            return a.integral ? db::Value(std::int64_t(std::llround(a.sum))) : db::Value(a.sum);
        case Expression::Aggregate::Avg: return a.count ? db::Value(a.sum / double(a.count)) : db::Value();
        case Expression::Aggregate::Min: return a.least;
        case Expression::Aggregate::Max: return a.most;
        }
        return {};
    }

    const QLocale& locale() const override { return options_.locale; }

    // Adds one detail row to every accumulator, whatever its scope; scopes differ only in when
    // clear() resets them. It must run once per row and pass, or totals would count a row twice.
    void count(int row) {
        row_ = row;
        for (Accumulator& a : accumulators_) {
            if (!a.argument) {
                ++a.count;
                continue;
            }
            const db::Value v = Expression::evaluate(a.argument, *this);
            // Nulls are left out of the count as well, so they do not pull an average down.
            if (v.isNull()) continue;
            ++a.count;
            if (a.kind == Expression::Aggregate::Sum || a.kind == Expression::Aggregate::Avg) {
                a.sum += v.toDouble();
                a.integral = a.integral && v.isInteger();
            } else if (a.kind == Expression::Aggregate::Min) {
                if (a.least.isNull() || compareValues(v, a.least, options_.locale) < 0) a.least = v;
            } else if (a.kind == Expression::Aggregate::Max) {
                if (a.most.isNull() || compareValues(v, a.most, options_.locale) > 0) a.most = v;
            }
        }
    }

    // fromGroup matters for groups only: a change in group 1 clears groups 1 and deeper and leaves
    // the totals of group 0 running.
    void clear(Scope::Kind kind, int fromGroup = 0) {
        for (Accumulator& a : accumulators_)
            if (a.scope.kind == kind && (kind != Scope::Group || a.scope.group >= fromGroup)) a.clear();
    }

    // --- laying out ---

    void layOut() {
        // Everything a pass changes starts afresh, because a second pass may run on the same
        // engine; totalPages_ is left alone, since that pass prints it.
        out_ = PreparedReport();
        out_.title = r_.title;
        out_.page = r_.page;
        pageNumber_ = 0;
        openGroups_ = 0;
        row_ = -1;
        for (Accumulator& a : accumulators_) a.clear();

        const DataSet& master = *slots_.front();
        const int groups = int(r_.groups.size());
        std::vector<db::Value> keys(r_.groups.size());
        startPage();
        for (int i = 0; i < master.rowCount(); ++i) {
            row_ = i;
            // changed is the outermost group whose value differs, or groups when none does. With
            // keys (A, x) followed by (B, x) it is 0, so the inner group closes and opens too
            // although its own value stayed the same. The first row opens all groups.
            int changed = i == 0 ? 0 : groups;
            for (int g = 0; g < groups; ++g) {
                db::Value key = groupKeys_[size_t(g)].evaluate(*this);
                if (changed == groups && !(key == keys[size_t(g)])) changed = g;
                // Stored for every group, even after a change was found, so that the next row is
                // compared with this one at all levels.
                keys[size_t(g)] = std::move(key);
            }
            if (changed < groups) {
                // Closing comes before count(i), so the footers total only the rows of the ended
                // group. closeGroups moves row_ back to the previous row, hence the assignment
                // after it.
                if (i > 0) closeGroups(changed, i - 1);
                row_ = i;
                openGroupsFrom(changed, i > 0);
            }
            // The page break has to come before count(i): a new page clears the page totals, and
            // the row must be counted on the page it prints on. Counting before flow() lets a
            // running total include the row itself.
            ensureSpace(detail_.height());
            count(i);
            flow(detail_);
            printSubDetails(i);
        }
        if (master.rowCount() > 0) closeGroups(0, master.rowCount() - 1);
        flow(summary_);
        finishPage();
    }

    void printSubDetails(int row) {
        for (const CompiledSubDetail& sub : subDetails_) {
            const std::vector<int>* rows = &sub.all;
            if (sub.masterColumn >= 0) {
                auto it = sub.rows.find(plainText(slots_.front()->value(row, sub.masterColumn), options_.locale));
                // A detail row without matching rows prints nothing here, and the next sub-detail
                // follows.
                if (it == sub.rows.end()) continue;
                rows = &*it;
            }
            for (int r : *rows) {
                slotRows_[size_t(sub.slot)] = r;
                flow(sub.band);
            }
            slotRows_[size_t(sub.slot)] = 0;
        }
    }

    // Footers print from the innermost group outwards, with row_ on the group's last row so that
    // fields show the group being closed. Group g still counts as open while its footer is placed,
    // so a page break there repeats its header; only afterwards is openGroups_ lowered.
    void closeGroups(int from, int lastRow) {
        row_ = lastRow;
        for (int g = int(r_.groups.size()) - 1; g >= from; --g) {
            flow(groupFooters_[size_t(g)]);
            openGroups_ = g;
        }
    }

    // On entry openGroups_ equals from: a page started here repeats the headers of the outer
    // groups only, and those being opened follow through flow() without printing twice.
    void openGroupsFrom(int from, bool notFirst) {
        const int groups = int(r_.groups.size());
        clear(Scope::Group, from);
        bool newPage = false;
        double needed = detail_.height();
        for (int g = from; g < groups; ++g) {
            newPage = newPage || r_.groups[size_t(g)].newPage;
            needed += groupHeaders_[size_t(g)].height();
        }
        // With nothing in the body yet, a new page would only leave an empty one behind.
        if (newPage && notFirst && y_ > bodyStart_) {
            finishPage();
            startPage();
        }
        // A header stays with the first row of its group.
        ensureSpace(needed);
        for (int g = from; g < groups; ++g) {
            flow(groupHeaders_[size_t(g)]);
            openGroups_ = g + 1;
        }
    }

    // Where the body ends, measured from the top margin like y_; the page footer's height is kept
    // free on every page.
    double bottom() const { return r_.page.printableHeight() - pageFooter_.height(); }

    // With the bottom at 1000 and y_ at 990, a band of 20 starts a new page. A band taller than
    // the whole body is placed on a fresh page anyway, as another break would gain no room. The
    // tolerance keeps rounding in the millimetre conversion from pushing out a band that just
    // fits.
    void ensureSpace(double height) {
        constexpr double kTolerance = 0.01;
        if (y_ + height > bottom() + kTolerance && y_ > bodyStart_ + kTolerance) {
            finishPage();
            startPage();
        }
    }

    void flow(const CompiledBand& b) {
        if (!b.prints()) return;
        ensureSpace(b.height());
        place(b, y_);
        y_ += b.height();
    }

    // Call finishPage() first for a page already begun: the page totals are cleared here, and its
    // footer still needs them.
    void startPage() {
        out_.pages.emplace_back();
        ++pageNumber_;
        y_ = 0;
        bodyStart_ = 0;
        clear(Scope::Page);
        // Places without asking ensureSpace(), which could call startPage() again from inside
        // itself.
        const auto fixed = [&](const CompiledBand& b) {
            if (!b.prints()) return;
            place(b, y_);
            y_ += b.height();
        };
        if (pageNumber_ == 1) fixed(titleBand_);
        if (pageNumber_ > 1 || r_.pageHeaderOnFirstPage) fixed(pageHeader_);
        fixed(columnHeader_);
        // Only groups whose header has already printed are repeated, outermost first.
        if (pageNumber_ > 1)
            for (int g = 0; g < openGroups_; ++g)
                if (r_.groups[size_t(g)].repeatHeader) fixed(groupHeaders_[size_t(g)]);
        // Everything above is the fixed top of the page; y_ beyond this mark means the body holds
        // something.
        bodyStart_ = y_;
    }

    // The footer sits at a fixed place above the bottom margin, however full the page is, and y_
    // does not move.
    void finishPage() {
        if (pageFooter_.prints()) place(pageFooter_, r_.page.printableHeight() - pageFooter_.height());
    }

    void line(std::vector<PageItem>& items, QPointF from, QPointF to, const QColor& color, double width) {
        PageItem i;
        i.kind = PageItem::Kind::Line;
        i.rect = QRectF(from, to);
        i.color = color.rgba();
        i.width = width;
        items.push_back(std::move(i));
    }

    void frame(std::vector<PageItem>& items, const QRectF& r, Sides s, const QColor& color, double width) {
        if (s.top) line(items, r.topLeft(), r.topRight(), color, width);
        if (s.bottom) line(items, r.bottomLeft(), r.bottomRight(), color, width);
        if (s.left) line(items, r.topLeft(), r.bottomLeft(), color, width);
        if (s.right) line(items, r.topRight(), r.bottomRight(), color, width);
    }

    void fill(std::vector<PageItem>& items, const QRectF& r, const QColor& color) {
        PageItem i;
        i.kind = PageItem::Kind::Fill;
        i.rect = r;
        i.color = color.rgba();
        items.push_back(std::move(i));
    }

    static int alignment(const Control& c) {
        int f = c.align == HAlign::Right    ? Qt::AlignRight
                : c.align == HAlign::Center ? Qt::AlignHCenter
                                            : Qt::AlignLeft;
        f |= c.valign == VAlign::Top ? Qt::AlignTop : c.valign == VAlign::Bottom ? Qt::AlignBottom : Qt::AlignVCenter;
        if (c.wordWrap) f |= Qt::TextWordWrap;
        return f;
    }

    // Turns a band into items in drawing order: background, then each control with its background,
    // text and frame, and the band's frame last so that it lies on top. top is measured from the
    // top margin; the margins are added here, as items count from the sheet's corner.
    void place(const CompiledBand& b, double top) {
        std::vector<PageItem>& items = out_.pages.back().items;
        const Band& band = *b.band;
        const QPointF origin(unitsFromMm(r_.page.leftMm), unitsFromMm(r_.page.topMm) + top);
        const QRectF bandRect(origin, QSizeF(r_.page.printableWidth(), band.height));
        if (band.background.isValid()) fill(items, bandRect, band.background);
        for (const CompiledControl& cc : b.controls) {
            const Control& c = *cc.control;
            const QPointF at = origin + QPointF(c.x, c.y);
            if (c.kind == Control::Kind::Line) {
                line(items, at, at + QPointF(c.width, c.height), c.color, c.frameWidth);
                continue;
            }
            // Height 0 reaches down to the band's bottom: in a band of 20, a control at y 4
            // becomes 16 high. Lines have been handled above, where height 0 means horizontal.
            const QRectF rect(at, QSizeF(c.width, c.height > 0 ? c.height : band.height - c.y));
            if (c.background.isValid()) fill(items, rect, c.background);
            const QString text = c.kind == Control::Kind::Label
                                     ? c.text
                                     : applyMask(c.mask, cc.expression.evaluate(*this), options_.locale);
            // An empty text adds no item, but the control's background and frame are still drawn,
            // so a table keeps its empty cells.
            if (!text.isEmpty()) {
                PageItem i;
                i.kind = PageItem::Kind::Text;
                i.rect = rect;
                i.text = text;
                i.font = cc.font;
                i.color = c.color.rgba();
                i.flags = alignment(c);
                items.push_back(std::move(i));
            }
            frame(items, rect, c.frame, c.frameColor, c.frameWidth);
        }
        frame(items, bandRect, band.frame, band.frameColor, band.frameWidth);
    }

    // References, not copies: report, data and options have to stay alive until run() returns,
    // which prepare() ensures by using the engine within one call.
    const Report& r_;
    const DataSets& data_;
    const PrepareOptions& options_;

    std::vector<std::shared_ptr<const DataSet>> slots_;  // 0: the rows of the detail band
    QStringList slotNames_;      // for NAME.COLUMN; empty for the detail's and the sub-details' own
    std::vector<int> slotRows_;  // the row each slot but the detail's reads
    int subSlot_ = -1;           // while a sub-detail band is compiled: its slot and name
    QString subName_;
    std::vector<Accumulator> accumulators_;
    Scope scope_;
    bool usesPageCount_ = false;

    CompiledBand titleBand_, pageHeader_, columnHeader_, detail_, summary_, pageFooter_;
    std::vector<CompiledSubDetail> subDetails_;
    std::vector<Expression> groupKeys_;
    std::vector<CompiledBand> groupHeaders_, groupFooters_;

    PreparedReport out_;
    int row_ = -1;
    int pageNumber_ = 0;
    int totalPages_ = 0;
    // Groups 0 to openGroups_ - 1 have printed their header and not yet finished their footer.
    int openGroups_ = 0;
    double y_ = 0, bodyStart_ = 0;
};

}  // namespace

PreparedReport prepare(const Report& report, const DataSets& data, const PrepareOptions& options) {
    return Engine(report, data, options).run();
}

}  // namespace report
