#pragma once
// A banded report: page set-up, bands with their controls, groups and variables.
// Reports built in code and reports read from template files are the same thing;
// ReportEngine lays either out on pages.
//
// Bands print in this order: the title on the first page; the page header and
// the column header on every page; for each group its header when its value
// changes (again on every new page when repeatHeader is set); the detail band once
// per row, each followed by its sub-detail rows; the group footers when their
// group ends; the summary after the last row; the page footer at the bottom of
// every page.
//
// Positions and sizes are layout units (1/96 inch) from the top left corner of the
// band; band x = 0 is the left margin.

#include "Paper.h"
#include "data/Value.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace report {

struct FontSpec {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 8;  // points
    bool bold = false, italic = false, underline = false;
    bool operator==(const FontSpec&) const = default;
};

struct Sides {
    bool left = false, top = false, right = false, bottom = false;
    static Sides all() { return {true, true, true, true}; }
    static Sides none() { return {}; }
    bool any() const { return left || top || right || bottom; }
    bool operator==(const Sides&) const = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Which rows an aggregate (SUM, COUNT ...) of a field counts.
enum class Reset {
    Band,    // by its band: a group's header and footer count the group, the page
             // header and footer the page, every other band the whole report
    Report,  // every row so far
    Page,    // the rows of the page so far
    Group,   // the innermost group around the band (the whole report when there is none)
};

struct Control {
    enum class Kind { Label, Field, Line };
    Kind kind = Kind::Label;
    QString text;                                // the label's text, the field's expression
    double x = 0, y = 0, width = 0, height = 0;  // height 0: down to the band's bottom
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Center;
    std::optional<FontSpec> font;  // the band's (or the report's) font when empty
    QColor color = Qt::black;      // text, or the line of a Line
    QColor background;             // none when not valid
    Sides frame;
    QColor frameColor = Qt::black;
    double frameWidth = 1;  // also the width of a Line
    QString mask;           // print mask of a field (see Format.h)
    bool wordWrap = false;
    Reset reset = Reset::Band;
    int sourceLine = 0;  // the template line, for messages

    // A label: fixed text.
    static Control label(const QString& text, double x, double y, double width, double height = 0);
    // A field: an expression over the data.
    static Control field(const QString& expression, double x, double y, double width, double height = 0);
    // A line from (x, y) to (x + width, y + height): horizontal with height 0,
    // vertical with width 0.
    static Control line(double x, double y, double width, double height);

    Control& aligned(HAlign a) {
        align = a;
        return *this;
    }
    Control& withFont(const FontSpec& f) {
        font = f;
        return *this;
    }
    Control& withMask(const QString& m) {
        mask = m;
        return *this;
    }
    Control& framed(Sides s) {
        frame = s;
        return *this;
    }
    Control& resetting(Reset r) {
        reset = r;
        return *this;
    }
};

enum class BandKind {
    Title,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    SubDetail,
    GroupFooter,
    Summary,
    PageFooter
};

struct Band {
    explicit Band(BandKind k = BandKind::Detail) : kind(k) {}

    BandKind kind;
    double height = 0;  // a band of height 0 prints nothing
    bool visible = true;
    std::vector<Control> controls;
    QColor background;
    Sides frame;  // lines along the band's edges, over the whole printable width
    QColor frameColor = Qt::black;
    double frameWidth = 1;
    std::optional<FontSpec> font;  // for its controls; the report's when empty
    int sourceLine = 0;

    Control& add(Control c) {
        controls.push_back(std::move(c));
        return controls.back();
    }
    bool prints() const { return visible && height > 0; }
};

struct Group {
    QString expression;         // the rows of one group share its value
    bool repeatHeader = false;  // the header again at the top of every new page
    bool newPage = false;       // every group but the first starts a new page
    Band header{BandKind::GroupHeader};
    Band footer{BandKind::GroupFooter};
    int sourceLine = 0;
};

// Rows of another data set printed under every row of the detail band: those whose
// childColumn holds the detail row's masterColumn value (all rows when no columns
// are named). In its band, names are read from that data set first, then from the
// detail's; aggregates there still count the detail's rows.
struct SubDetail {
    QString dataSet;
    QString masterColumn, childColumn;
    Band band{BandKind::SubDetail};
    int sourceLine = 0;
};

class Report {
public:
    QString title;       // the print job's and the PDF's title
    QString sourceFile;  // the template it was read from; empty for a report built in code
    QString dataSet;     // the name of the data set whose rows the detail band prints;
                         // empty: the first one bound
    PageSetup page;
    FontSpec font;
    bool pageHeaderOnFirstPage = true;

    Band titleBand{BandKind::Title};
    Band pageHeader{BandKind::PageHeader};
    Band columnHeader{BandKind::ColumnHeader};
    std::vector<Group> groups;  // outermost first
    Band detail{BandKind::Detail};
    std::vector<SubDetail> subDetails;  // after each detail row, in this order
    Band summary{BandKind::Summary};
    Band pageFooter{BandKind::PageFooter};

    // Values the program passes to the report (a rate, a range text), read in
    // expressions by name; letter case ignored.
    void setVariable(const QString& name, const db::Value& value) { variables_.insert(name.toUpper(), value); }
    std::optional<db::Value> variable(const QString& name) const;

    Group& addGroup(const QString& expression);
    // The width inside the margins, in units: where a right-aligned column ends.
    double printableWidth() const { return page.printableWidth(); }

private:
    QHash<QString, db::Value> variables_;
};

}  // namespace report
