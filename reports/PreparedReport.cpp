/*
 * Writes prepared pages to a binary page file, reads them back, and lists the texts of a page in
 * reading order. savePages and loadPages go through the same fields in the same order with the
 * same stream version, so a change to one needs the matching change in the other. Loading is all
 * or nothing: it returns a complete report or throws.
 */
#include "PreparedReport.h"

#include "ReportError.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace report {

namespace {

const QByteArray kMagic = QByteArrayLiteral("TIRVELA-FRP");
// loadPages accepts exactly this number, so a file written under another one is refused.
constexpr qint32 kVersion = 1;

QDataStream& operator<<(QDataStream& s, const FontSpec& f) {
    return s << f.family << f.size << f.bold << f.italic << f.underline;
}
QDataStream& operator>>(QDataStream& s, FontSpec& f) {
    return s >> f.family >> f.size >> f.bold >> f.italic >> f.underline;
}

}  // namespace

QStringList PreparedReport::texts(int page) const {
    std::vector<const PageItem*> items;
    // at() throws std::out_of_range for a page that does not exist; a negative number turns into a
    // huge size_t and throws too.
    for (const PageItem& i : pages.at(size_t(page)).items)
        if (i.kind == PageItem::Kind::Text && !i.text.isEmpty()) items.push_back(&i);
    // Stable, so texts with the same corner keep their drawing order. Tops 10, 10, 5 with lefts
    // 50, 0, 0 come out as third, second, first.
    std::stable_sort(items.begin(), items.end(), [](const PageItem* a, const PageItem* b) {
        if (a->rect.top() != b->rect.top()) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    for (const PageItem* i : items) out << i->text;
    return out;
}

void savePages(const PreparedReport& report, const QString& file) {
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so an error
    // on the way leaves an existing file as it was.
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("Rapor dosyası yazılamıyor: %1").arg(f.errorString()), file);
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_4);
    s.writeRawData(kMagic.constData(), int(kMagic.size()));
    s << kVersion << report.title << qint32(report.page.paper) << qint32(report.page.orientation) << report.page.leftMm
      << report.page.topMm << report.page.rightMm << report.page.bottomMm << quint32(report.pages.size());
    for (const Page& p : report.pages) {
        s << quint32(p.items.size());
        for (const PageItem& i : p.items)
            s << quint8(i.kind) << i.rect << i.text << i.font << quint32(i.color) << qint32(i.flags) << i.width;
    }
    if (s.status() != QDataStream::Ok || !f.commit())
        throw ReportError(QStringLiteral("Rapor dosyası yazılamıyor: %1").arg(f.errorString()), file);
}

PreparedReport loadPages(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Rapor dosyası açılamıyor: %1").arg(f.errorString()), file);
    const auto notPageFile = [&] { return ReportError(QStringLiteral("Bu dosya kaydedilmiş bir rapor değil."), file); };
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_4);
    QByteArray magic(kMagic.size(), '\0');
    if (s.readRawData(magic.data(), int(magic.size())) != magic.size() || magic != kMagic) throw notPageFile();
    qint32 version = 0, paper = 0, orientation = 0;
    quint32 pageCount = 0;
    PreparedReport r;
    s >> version;
    // Checked before anything else is read, because the order of the fields that follow is known
    // for this version only.
    if (version != kVersion) throw notPageFile();
    s >> r.title >> paper >> orientation >> r.page.leftMm >> r.page.topMm >> r.page.rightMm >> r.page.bottomMm >>
        pageCount;
    if (s.status() != QDataStream::Ok || paper < 0 || paper >= qint32(papers().size()) || orientation < 0 ||
        orientation > 1)
        throw notPageFile();
    r.page.paper = Paper(paper);
    r.page.orientation = Orientation(orientation);
    // The counts come from the file, so the stream status ends both loops at the first failed
    // read; a cut file with a large count would otherwise go on adding empty pages or items.
    for (quint32 p = 0; p < pageCount && s.status() == QDataStream::Ok; ++p) {
        quint32 itemCount = 0;
        s >> itemCount;
        Page page;
        for (quint32 k = 0; k < itemCount && s.status() == QDataStream::Ok; ++k) {
            PageItem i;
            quint8 kind = 0;
            quint32 color = 0;
            qint32 flags = 0;
            s >> kind >> i.rect >> i.text >> i.font >> color >> flags >> i.width;
            // Line is the last Kind, so 3 and above are refused before the cast to the enum.
            if (kind > quint8(PageItem::Kind::Line)) throw notPageFile();
            i.kind = PageItem::Kind(kind);
            i.color = color;
            i.flags = flags;
            page.items.push_back(std::move(i));
        }
        r.pages.push_back(std::move(page));
    }
    if (s.status() != QDataStream::Ok) throw notPageFile();
    return r;
}

}  // namespace report
