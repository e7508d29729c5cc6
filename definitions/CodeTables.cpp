/*
 * Reads and edits small code and name tables, with the table itself passed in as data. The four
 * accessors hand out fixed descriptors that hold a table name and its texts, and the editing
 * functions use a descriptor to know both where to write and what to say when they refuse. Reads,
 * inserts and renames go through a two-column mapping, while the deletes are plain statements.
 * Adding and renaming run the name check and the write in one transaction and return an empty
 * Check on success.
 */
#include "CodeTables.h"

#include "data/TurkishText.h"

#include "Columns.h"

#include "data/Connection.h"

namespace codes {

namespace {

// Built on each call because the table varies. KOD is marked as the key, so an insert writes it
// but an update leaves it out.
records::Columns<Entry> columns(const char* table) {
    return {QString::fromLatin1(table),
            {records::integer("KOD", &Entry::code, true), records::text("AD", &Entry::name)}};
}

// A table name cannot be bound as a statement parameter, so it is put into the text here; names
// and codes still go through "?".
QString sql(const char* pattern, const Table& t) { return QString::fromLatin1(pattern).arg(QLatin1String(t.table)); }

}  // namespace

// Each tab's table, name label and messages.
const Table& departments() {
    // A static local, so the returned reference stays valid after the call. The six texts share
    // one type and are matched to Table's fields by position alone: a swapped pair would still
    // compile and show the wrong message.
    static const Table t{"BOLUM",
                         QStringLiteral("Bölümler"),
                         QStringLiteral("Bölüm Adı"),
                         QStringLiteral("Bölüm adı alanını boş bırakamazsınız..!"),
                         QStringLiteral("Bu adla kayıtlı bir bölüm adı var. Lütfen bölüm adını değiştirin...!"),
                         QStringLiteral("Seçili olan bölüm tanımlamasını silmek istediğinizden emin misiniz ?"),
                         QStringLiteral("Tüm bölüm tanımlamalarını silmek istediğinizden emin misiniz ?")};
    return t;
}

const Table& services() {
    static const Table t{"SERVIS",
                         QStringLiteral("Servisler"),
                         QStringLiteral("Servis Adı"),
                         QStringLiteral("Servis adı alanını boş bırakamazsınız..!"),
                         QStringLiteral("Bu adla kayıtlı bir servis adı var. Lütfen servis adını değiştirin...!"),
                         QStringLiteral("Seçili olan servis tanımlamasını silmek istediğinizden emin misiniz ?"),
                         QStringLiteral("Tüm servis tanımlamalarını silmek istediğinizden emin misiniz ?")};
    return t;
}

const Table& states() {
    static const Table t{"DURUM",
                         QStringLiteral("Durum"),
                         QStringLiteral("Durum Adı"),
                         QStringLiteral("Durum adı alanını boş bırakamazsınız..!"),
                         QStringLiteral("Bu adla kayıtlı bir durum adı var. Lütfen durum adını değiştirin...!"),
                         QStringLiteral("Seçili olan durum tanımlamasını silmek istediğinizden emin misiniz ?"),
                         QStringLiteral("Tüm durum tanımlamalarını silmek istediğinizden emin misiniz ?")};
    return t;
}

const Table& duties() {
    static const Table t{"GOREV",
                         QStringLiteral("Görevler"),
                         QStringLiteral("Görev Adı"),
                         QStringLiteral("Görev adı alanını boş bırakamazsınız..!"),
                         QStringLiteral("Bu adla kayıtlı bir görev adı var. Lütfen görev adını değiştirin...!"),
                         QStringLiteral("Seçili olan görev tanımlamasını silmek istediğinizden emin misiniz ?"),
                         QStringLiteral("Tüm görev tanımlamalarını silmek istediğinizden emin misiniz ?")};
    return t;
}

std::vector<Entry> entries(db::Connection& db, const char* table) {
    // KOD settles the order of rows whose names compare equal.
    return columns(table).readAll(db,
                                  QStringLiteral("order by %1, KOD").arg(db::turkish::collated(QStringLiteral("AD"))));
}

std::optional<int> codeOfName(db::Connection& db, const char* table, const QString& name) {
    // Ordering by KOD makes the lowest code win should several rows share the name.
    const auto e = columns(table).readOne(db, QStringLiteral("where AD = ? order by KOD"), {name});
    if (!e) return std::nullopt;
    return e->code;
}

std::vector<Entry> list(db::Connection& db, const Table& t) { return entries(db, t.table); }

Check add(db::Connection& db, const Table& t, const QString& name) {
    // Trimming serves this test alone: a name of blanks is refused, but an accepted name is stored
    // as typed, outer spaces included.
    if (name.trimmed().isEmpty()) return Refusal{titles::kMissing, t.emptyName};
    db::Transaction tr = db.begin();
    // Checked inside the transaction that inserts, and before a code is taken, so a refusal leaves
    // without having written anything.
    if (records::taken(db, tr, t.table, "AD", name)) return Refusal{titles::kNameClash, t.nameClash};
    columns(t.table).insertRow(db, tr, {db.nextCode(tr, t.table), name});
    tr.commit();
    return std::nullopt;
}

Check rename(db::Connection& db, const Table& t, int code, const QString& selectedName, const QString& name) {
    if (name.trimmed().isEmpty()) return Refusal{titles::kMissing, t.emptyName};
    db::Transaction tr = db.begin();
    // Rows still called selectedName are left out of the search. Saving "A" as "A" looks for AD =
    // "A" and AD <> "A", finds nothing and passes; changing "A" to an existing "B" finds that row
    // and is refused.
    if (records::taken(db, tr, t.table, "AD", name, "AD", selectedName))
        return Refusal{titles::kNameClash, t.nameClash};
    const auto c = columns(t.table);
    // The code in the record is not written, as KOD is the key; the statement sets AD and finds
    // its row by the second code, which is bound after the name.
    c.updateRow(db, tr, {code, name}, QStringLiteral("where KOD = ?"), {code});
    tr.commit();
    return std::nullopt;
}

void removeNamed(db::Connection& db, const Table& t, const QString& name) {
    db.execute(sql("delete from %1 where AD = ?", t), {name});
}

void removeAll(db::Connection& db, const Table& t) { db.execute(sql("delete from %1", t)); }

}  // namespace codes
