/*
 * Turns the XML text of a report template into a Report and stops with a ReportError at the first
 * fault. The XML reader only moves forward, so a handler reads the attributes of its element
 * first, then the children, and leaves the reader on the element's end tag, where the caller's
 * loop goes on. Control passes from the report to its bands, groups and sub-details and from the
 * bands to their controls. Fonts come down the same way, so an outer element's font must be set
 * before its children are read.
 */
#include "Template.h"

#include "Expression.h"
#include "ReportError.h"
#include "app/core/Home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace report {

namespace {

// Stands before the two lists below because they are built from it, and the constants of a file
// are initialised in the order they are written. font() also goes through it to see whether an
// element sets a font, so a new font attribute belongs both here and there.
const QStringList kFontAttributes = {QStringLiteral("font"), QStringLiteral("font-size"), QStringLiteral("bold"),
                                     QStringLiteral("italic"), QStringLiteral("underline")};
const QStringList kBandAttributes =
    QStringList{QStringLiteral("height"), QStringLiteral("visible"),     QStringLiteral("background"),
                QStringLiteral("frame"),  QStringLiteral("frame-color"), QStringLiteral("frame-width")} +
    kFontAttributes;
const QStringList kBoxAttributes =
    QStringList{QStringLiteral("x"),           QStringLiteral("y"),           QStringLiteral("width"),
                QStringLiteral("height"),      QStringLiteral("align"),       QStringLiteral("valign"),
                QStringLiteral("color"),       QStringLiteral("background"),  QStringLiteral("frame"),
                QStringLiteral("frame-color"), QStringLiteral("frame-width"), QStringLiteral("wrap")} +
    kFontAttributes;

// Good for one read() only: the XML is used up by it and the report is moved out at the end.
class Reader {
public:
    Reader(const QByteArray& xml, const QString& file) : x_(xml), file_(file) {}

    Report read() {
        r_.sourceFile = file_;
        if (!x_.readNextStartElement()) fail(xmlFault(QStringLiteral("şablon boş")));
        if (x_.name() != u"report") fail(QStringLiteral("kök öğe <report> olmalı, <%1> bulundu").arg(x_.name()));
        readReport();
        // Reads on to the end of the document so that anything wrong after the root's end tag is
        // found too; readReport() stops at that tag and would not see it.
        while (!x_.atEnd()) {
            x_.readNext();
            if (x_.isStartElement()) fail(QStringLiteral("</report> sonrasında <%1> öğesi").arg(x_.name()));
        }
        if (x_.hasError()) fail(xmlFault({}));
        return std::move(r_);
    }

private:
    // A line of 0 stands for where the reader is now. A caller that has already read past the
    // start tag has to pass the line it kept, or the message points at the end of the element.
    [[noreturn]] void fail(const QString& reason, int line = 0) {
        throw ReportError(reason, file_, line ? line : int(x_.lineNumber()));
    }

    // readNextStartElement() returns false both when no element is left and when the XML is
    // broken; the XML error, if there is one, goes before the fallback.
    QString xmlFault(const QString& fallback) {
        return x_.hasError() ? QStringLiteral("XML hatası: %1").arg(x_.errorString()) : fallback;
    }

    // The attributes of the element the reader stands on, checked against the
    // names the element may have.
    void allow(const QStringList& names) {
        for (const QXmlStreamAttribute& a : x_.attributes())
            if (!names.contains(a.name().toString()))
                fail(QStringLiteral("<%1> öğesinde bilinmeyen özellik '%2'").arg(x_.name(), a.name()));
    }
    bool has(const char* name) const { return x_.attributes().hasAttribute(QLatin1String(name)); }
    // The fallback is for an absent attribute only. One written empty comes back empty, so an
    // empty align is refused and does not turn into left.
    QString text(const char* name, const QString& fallback = {}) const {
        return has(name) ? x_.attributes().value(QLatin1String(name)).toString() : fallback;
    }
    QString required(const char* name) {
        if (!has(name)) fail(QStringLiteral("<%1> öğesinde '%2' özelliği eksik").arg(x_.name(), QLatin1String(name)));
        return text(name);
    }
    // Takes a decimal point whatever the system's language: 12.5 is read, 12,5 is refused.
    // Negative values are refused for positions, sizes and margins alike.
    double number(const char* name, double fallback) {
        if (!has(name)) return fallback;
        bool ok = false;
        const double v = text(name).trimmed().toDouble(&ok);
        if (!ok || v < 0)
            fail(QStringLiteral("'%1' özelliği sıfır ya da artı bir sayı olmalı: '%2'")
                     .arg(QLatin1String(name), text(name)));
        return v;
    }
    bool boolean(const char* name, bool fallback) {
        if (!has(name)) return fallback;
        const QString v = text(name).trimmed().toLower();
        if (v == u"true" || v == u"1" || v == u"yes" || v == u"evet") return true;
        if (v == u"false" || v == u"0" || v == u"no" || v == u"hayır") return false;
        fail(QStringLiteral("'%1' özelliği true ya da false olmalı: '%2'").arg(QLatin1String(name), text(name)));
    }
    // An invalid QColor given as fallback stands for "no colour". It comes back only when the
    // attribute is absent, since a written colour has to be valid.
    QColor color(const char* name, const QColor& fallback) {
        if (!has(name)) return fallback;
        const QColor c(text(name).trimmed());
        if (!c.isValid())
            fail(QStringLiteral("'%1' özelliği bir renk olmalı (#rrggbb ya da adı): '%2'")
                     .arg(QLatin1String(name), text(name)));
        return c;
    }
    // Takes the words from left to right: all and none replace what came before them, the four
    // side names add to it. So "left none" ends as none, while "none left" ends with the left
    // side.
    Sides sides(const char* name) {
        Sides s;
        if (!has(name)) return s;
        const QStringList parts =
            text(name).toLower().split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        for (const QString& p : parts) {
            if (p == u"all") s = Sides::all();
            else if (p == u"none") s = Sides::none();
            else if (p == u"left") s.left = true;
            else if (p == u"top") s.top = true;
            else if (p == u"right") s.right = true;
            else if (p == u"bottom") s.bottom = true;
            else
                fail(QStringLiteral("'%1' özelliğinde bilinmeyen kenar '%2' (left top right bottom all none)")
                         .arg(QLatin1String(name), p));
        }
        return s;
    }
    // Empty when the element has no font attribute, which keeps "inherits" apart from "has its
    // own". Otherwise a full copy of base with the written attributes replaced: font-size 9 on the
    // report, bold on the band and italic on a field give that field 9, bold and italic.
    std::optional<FontSpec> font(const FontSpec& base) {
        bool any = false;
        for (const QString& a : kFontAttributes) any = any || x_.attributes().hasAttribute(a);
        if (!any) return std::nullopt;
        FontSpec f = base;
        f.family = text("font", f.family);
        f.size = number("font-size", f.size);
        f.bold = boolean("bold", f.bold);
        f.italic = boolean("italic", f.italic);
        f.underline = boolean("underline", f.underline);
        return f;
    }
    // The parsed result is dropped, as the report keeps expressions as text; parsing here makes a
    // fault show at its line in the template. The parser is given neither file nor line, so its
    // reason is thrown again with both. Whether a column exists cannot be told yet, because no
    // data set is known here.
    void checkExpression(const QString& expression) {
        try {
            Expression::parse(expression);
        } catch (const ReportError& e) {
            fail(e.reason());
        }
    }

    void readReport() {
        allow(QStringList{QStringLiteral("title"), QStringLiteral("dataset"), QStringLiteral("paper"),
                          QStringLiteral("orientation"), QStringLiteral("margins"), QStringLiteral("margin-left"),
                          QStringLiteral("margin-top"), QStringLiteral("margin-right"),
                          QStringLiteral("margin-bottom")} +
              kFontAttributes);
        r_.title = text("title");
        r_.dataSet = text("dataset").trimmed();
        if (has("paper")) {
            auto p = paperNamed(text("paper"));
            if (!p) {
                QStringList names;
                for (const PaperInfo& i : papers()) names << i.name;
                fail(QStringLiteral("bilinmeyen kağıt '%1' (%2)").arg(text("paper"), names.join(QStringLiteral(", "))));
            }
            r_.page.paper = *p;
        }
        const QString orientation = text("orientation", QStringLiteral("portrait")).trimmed().toLower();
        if (orientation == u"landscape") r_.page.orientation = Orientation::Landscape;
        else if (orientation != u"portrait")
            fail(QStringLiteral("'orientation' portrait ya da landscape olmalı: '%1'").arg(orientation));
        // Each side, in millimetres, falls back to the common margin: margins 15 with margin-left
        // 20 gives 20 on the left and 15 on the other three. With nothing written all four are 10.
        const double all = number("margins", 10);
        r_.page.leftMm = number("margin-left", all);
        r_.page.topMm = number("margin-top", all);
        r_.page.rightMm = number("margin-right", all);
        r_.page.bottomMm = number("margin-bottom", all);
        // Has to come before the loop below, since bands take r_.font as their base while they are
        // read.
        if (auto f = font(r_.font)) r_.font = *f;

        // Names of the bands read so far; these may stand only once. Groups and sub-details can be
        // repeated, so they leave the loop's turn before this list is asked.
        QStringList seen;
        while (x_.readNextStartElement()) {
            const QString name = x_.name().toString();
            const int line = int(x_.lineNumber());
            if (name == u"group") {
                readGroup();
                continue;
            }
            if (name == u"sub-detail") {
                readSubDetail();
                continue;
            }
            Band* band = name == u"title"           ? &r_.titleBand
                         : name == u"page-header"   ? &r_.pageHeader
                         : name == u"column-header" ? &r_.columnHeader
                         : name == u"detail"        ? &r_.detail
                         : name == u"summary"       ? &r_.summary
                         : name == u"page-footer"   ? &r_.pageFooter
                                                    : nullptr;
            if (!band)
                fail(
                    QStringLiteral("bilinmeyen öğe <%1> (title, page-header, column-header, group, detail, sub-detail, "
                                   "summary, page-footer)")
                        .arg(name));
            if (seen.contains(name)) fail(QStringLiteral("<%1> bandı birden çok kez yazılmış").arg(name), line);
            seen << name;
            // The page header has one attribute more than the other bands. readBand() would refuse
            // it, so the names are checked here and only the body is shared.
            if (name == u"page-header") {
                allow(kBandAttributes + QStringList{QStringLiteral("first-page")});
                r_.pageHeaderOnFirstPage = boolean("first-page", true);
                readBandBody(*band);
            } else {
                readBand(*band);
            }
        }
        if (x_.hasError()) fail(xmlFault({}));
    }

    void readGroup() {
        allow({QStringLiteral("expression"), QStringLiteral("repeat-header"), QStringLiteral("new-page")});
        Group& g = r_.addGroup(required("expression"));
        g.sourceLine = int(x_.lineNumber());
        checkExpression(g.expression);
        g.repeatHeader = boolean("repeat-header", false);
        g.newPage = boolean("new-page", false);
        bool header = false, footer = false;
        while (x_.readNextStartElement()) {
            const QString name = x_.name().toString();
            // One reference serves the duplicate test for both elements. An unknown name is bound
            // to footer as well, but the next test throws before the flag is used.
            bool& seen = name == u"header" ? header : footer;
            if (name != u"header" && name != u"footer")
                fail(QStringLiteral("<group> içinde bilinmeyen öğe <%1> (header, footer)").arg(name));
            if (seen) fail(QStringLiteral("<group> içinde birden çok <%1>").arg(name));
            seen = true;
            Group& current = r_.groups.back();
            readBand(name == u"header" ? current.header : current.footer);
        }
        // The loop also ends on broken XML, which would otherwise pass for the end of the group.
        if (x_.hasError()) fail(xmlFault({}));
    }

    void readSubDetail() {
        allow(kBandAttributes + QStringList{QStringLiteral("dataset"), QStringLiteral("link")});
        SubDetail sub;
        sub.sourceLine = int(x_.lineNumber());
        sub.dataSet = required("dataset").trimmed();
        const QString link = text("link").trimmed();
        // "ID=PKNO" gives ID as the master and PKNO as the child column; "PKNO" alone gives the
        // master column and leaves the child column empty. "=PKNO" and "ID=" are refused. Without
        // a link both stay empty.
        if (!link.isEmpty()) {
            sub.masterColumn = link.section(u'=', 0, 0).trimmed();
            sub.childColumn = link.section(u'=', 1).trimmed();
            if (sub.masterColumn.isEmpty() || (link.contains(u'=') && sub.childColumn.isEmpty()))
                fail(QStringLiteral("'link' bir alan adı ya da ALAN=ALAN olmalı: '%1'").arg(link));
        }
        // Added first and then filled in place. Reading the body adds no further sub-detail, so
        // the reference into the list stays valid.
        r_.subDetails.push_back(std::move(sub));
        readBandBody(r_.subDetails.back().band);
    }

    void readBand(Band& band) {
        allow(kBandAttributes);
        readBandBody(band);
    }

    // The caller has checked the attribute names already. All attributes must be read before the
    // loop, because stepping to the first control replaces them with that control's.
    void readBandBody(Band& band) {
        band.sourceLine = int(x_.lineNumber());
        band.height = number("height", 20);
        band.visible = boolean("visible", true);
        band.background = color("background", QColor());
        band.frame = sides("frame");
        band.frameColor = color("frame-color", Qt::black);
        band.frameWidth = number("frame-width", 1);
        band.font = font(r_.font);
        // band.font may stay empty to show that the band inherits; the controls still need a
        // complete font to start from.
        const FontSpec base = band.font.value_or(r_.font);
        while (x_.readNextStartElement()) readControl(band, base);
        if (x_.hasError()) fail(xmlFault({}));
    }

    void readControl(Band& band, const FontSpec& base) {
        const QString name = x_.name().toString();
        Control c;
        c.sourceLine = int(x_.lineNumber());
        if (name == u"label") {
            allow(kBoxAttributes + QStringList{QStringLiteral("text")});
            c.kind = Control::Kind::Label;
        } else if (name == u"field") {
            allow(kBoxAttributes +
                  QStringList{QStringLiteral("expression"), QStringLiteral("mask"), QStringLiteral("reset")});
            c.kind = Control::Kind::Field;
            c.text = required("expression");
            checkExpression(c.text);
            c.mask = text("mask");
            const QString reset = text("reset", QStringLiteral("band")).trimmed().toLower();
            if (reset == u"band") c.reset = Reset::Band;
            else if (reset == u"report") c.reset = Reset::Report;
            else if (reset == u"page") c.reset = Reset::Page;
            else if (reset == u"group") c.reset = Reset::Group;
            else fail(QStringLiteral("'reset' band, group, page ya da report olmalı: '%1'").arg(reset));
        } else if (name == u"line") {
            allow({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"), QStringLiteral("height"),
                   QStringLiteral("color"), QStringLiteral("thickness")});
            c.kind = Control::Kind::Line;
        } else {
            fail(QStringLiteral("bilinmeyen öğe <%1> (label, field, line)").arg(name));
        }
        c.x = number("x", 0);
        c.y = number("y", 0);
        c.width = number("width", c.kind == Control::Kind::Line ? 0 : 100);
        c.height = number("height", 0);
        c.color = color("color", Qt::black);
        // A line keeps its thickness in frameWidth and is finished here. The skip passes over any
        // content to the line's end tag, where the loop in readBandBody() expects the reader.
        if (c.kind == Control::Kind::Line) {
            c.frameWidth = number("thickness", 1);
            x_.skipCurrentElement();
            band.add(std::move(c));
            return;
        }
        const QString align = text("align", QStringLiteral("left")).trimmed().toLower();
        if (align == u"left") c.align = HAlign::Left;
        else if (align == u"center") c.align = HAlign::Center;
        else if (align == u"right") c.align = HAlign::Right;
        else fail(QStringLiteral("'align' left, center ya da right olmalı: '%1'").arg(align));
        const QString valign = text("valign", QStringLiteral("center")).trimmed().toLower();
        if (valign == u"top") c.valign = VAlign::Top;
        else if (valign == u"center") c.valign = VAlign::Center;
        else if (valign == u"bottom") c.valign = VAlign::Bottom;
        else fail(QStringLiteral("'valign' top, center ya da bottom olmalı: '%1'").arg(valign));
        c.background = color("background", QColor());
        c.frame = sides("frame");
        c.frameColor = color("frame-color", Qt::black);
        c.frameWidth = number("frame-width", 1);
        c.wordWrap = boolean("wrap", false);
        c.font = font(base);
        // Taken before readElementText(), which moves on to the end tag and leaves no attributes
        // to ask. The flag is kept beside the text so that a text attribute written empty still
        // wins over the element's content.
        const bool textAttribute = has("text");
        const QString attributeText = text("text");
        // Once the content is read the reader stands at the end tag, so the faults below are given
        // the line of the start tag.
        const int line = c.sourceLine;
        const QString content = x_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (x_.hasError()) fail(xmlFault({}), line);
        // A label's content is kept as written, with its spaces and line breaks. A field may hold
        // blank space only.
        if (c.kind == Control::Kind::Label) c.text = textAttribute ? attributeText : content;
        else if (!content.trimmed().isEmpty())
            fail(QStringLiteral("<field> metin almaz; yazılacak ifade 'expression' özelliğindedir"), line);
        band.add(std::move(c));
    }

    QXmlStreamReader x_;
    QString file_;
    Report r_;
};

}  // namespace

Report parseTemplate(const QByteArray& xml, const QString& file) {
    if (xml.trimmed().isEmpty()) throw ReportError(QStringLiteral("şablon boş"), file, 1);
    return Reader(xml, file).read();
}

Report loadTemplate(const QString& file) {
    QFile f(file);
    if (!f.exists()) throw ReportError(QStringLiteral("Rapor şablonu bulunamadı."), file);
    if (!f.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Rapor şablonu okunamıyor: %1").arg(f.errorString()), file);
    return parseTemplate(f.readAll(), file);
}

// The exact spelling is tried first, so it wins where two files differ only in letter case. The
// folder is searched only after that: "pusula.frf" then finds Pusula.frf on a case-sensitive file
// system too.
QString templatePath(const Home& home, const QString& name) {
    const QString exact = home.path(QStringLiteral("Report/") + name);
    if (QFileInfo::exists(exact)) return exact;
    const QDir dir(home.path(QStringLiteral("Report")));
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return exact;
}

}  // namespace report
