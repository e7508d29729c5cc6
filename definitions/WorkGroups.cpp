#include "WorkGroups.h"

#include "data/Connection.h"

namespace workgroups {

namespace {

const QString kEmpty = QStringLiteral("Grup adı alanını boş bırakamazsınız. Lütfen grup adını giriniz...");
const QString kClash = QStringLiteral(
    "Girmiş olduğunuz isimle kayıtlı başka bir grup adı tanımlı. Lütfen grup adını değiştirin...");
const QString kNoTimes = QStringLiteral(
    "\"Dönemlik çalışma saati\" veya \"Günlük çalışma saati\" alanlarını boş bırakamazsınız...");

const QString kColumns = QStringLiteral(
    "AD, VAD1, VAD2, VAD3, VAD4, VAD5, BASSAAT1, BASSAAT2, BASSAAT3, BASSAAT4, BASSAAT5,"
    " BITSAAT1, BITSAAT2, BITSAAT3, BITSAAT4, BITSAAT5, GDSAAT1, GDSAAT2, GDSAAT3, GDSAAT4, GDSAAT5,"
    " TSAAT, GSAAT, MKOD");

// The values of kColumns, in its order.
db::Params values(const Group& g) {
    db::Params p{g.name};
    for (const Shift& s : g.shifts) p.push_back(s.name);
    for (const Shift& s : g.shifts) p.push_back(s.entry);
    for (const Shift& s : g.shifts) p.push_back(s.exit);
    for (const Shift& s : g.shifts) p.push_back(s.dayTurn);
    p.push_back(g.periodMinutes);
    p.push_back(g.dailyMinutes);
    p.push_back(g.terminalCode.trimmed().left(10));
    return p;
}

Check check(db::Connection& db, const Group& g, const QString& emptyTitle, const QString* except) {
    if (g.name.trimmed().isEmpty()) return Refusal{emptyTitle, kEmpty, Name};
    const auto row = except ? db.selectOne(QStringLiteral("select count(*) from GRUP where AD = ? and AD <> ?"),
                                           {g.name, *except})
                            : db.selectOne(QStringLiteral("select count(*) from GRUP where AD = ?"), {g.name});
    if (row && row->at(0).toInt() > 0) return Refusal{titles::kNameClash, kClash, Name};
    if (g.periodMinutes == 0 || g.dailyMinutes == 0) return Refusal{titles::kMissing, kNoTimes, PeriodTime};
    return std::nullopt;
}

int optionalInt(const db::Row& r, const char* column) { return r[column].isNull() ? -1 : r.integer(column); }

}  // namespace

const QString kRemoveQuestion = QStringLiteral("Seçili olan grup tanımlamasını silmek istediğinizden emin misiniz ? ");
const QString kRemoveAllQuestion = QStringLiteral("Tüm grup tanımlamalarını silmek istediğinizden emin misiniz ? ");

int storedExit(int entry, int exit) { return exit < entry ? exit + 1440 : exit; }

std::vector<Group> list(db::Connection& db) {
    std::vector<Group> out;
    for (const db::Row& r : db.select(QStringLiteral("select KOD, %1 from GRUP order by KOD").arg(kColumns))) {
        Group g;
        g.code = r.integer("KOD");
        g.name = r.text("AD");
        for (int i = 0; i < 5; ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            Shift& s = g.shifts[size_t(i)];
            s.name = r.text(("VAD" + n).constData());
            s.entry = optionalInt(r, ("BASSAAT" + n).constData());
            s.exit = optionalInt(r, ("BITSAAT" + n).constData());
            s.dayTurn = optionalInt(r, ("GDSAAT" + n).constData());
        }
        g.periodMinutes = r.integer("TSAAT");
        g.dailyMinutes = r.integer("GSAAT");
        g.terminalCode = r.text("MKOD");
        out.push_back(std::move(g));
    }
    return out;
}

Check add(db::Connection& db, const Group& g) {
    if (auto refused = check(db, g, titles::kMissing, nullptr)) return refused;
    db::Transaction tr = db.begin();
    db::Params p{db.nextCode(tr, "GRUP")};
    for (db::Value& v : values(g)) p.push_back(std::move(v));
    db.statement(QStringLiteral("insert into GRUP (KOD, %1) values (?%2)").arg(kColumns, QStringLiteral(", ?").repeated(24)))
        .execute(tr, p);
    tr.commit();
    return std::nullopt;
}

Check change(db::Connection& db, const Group& selected, const Group& g) {
    if (auto refused = check(db, g, QStringLiteral("Ekisik Alan Bilgisi"), &selected.name)) return refused;
    QStringList sets;
    for (const QString& c : kColumns.split(QLatin1Char(','))) sets << c.trimmed() + QStringLiteral(" = ?");
    db::Params p = values(g);
    p.push_back(selected.code);
    db.execute(QStringLiteral("update GRUP set %1 where KOD = ?").arg(sets.join(QStringLiteral(", "))), p);
    return std::nullopt;
}

void remove(db::Connection& db, int code) {
    db::Transaction tr = db.begin();
    db.statement(QStringLiteral("delete from GRUP where KOD = ?")).execute(tr, {code});
    db.statement(QStringLiteral("delete from PLANA where GKOD = ?")).execute(tr, {code});
    db.statement(QStringLiteral("delete from PLANG where GKOD = ?")).execute(tr, {code});
    db.statement(QStringLiteral("update KIMLIK set GRUP = null where GRUP = ?")).execute(tr, {code});
    tr.commit();
}

void removeAll(db::Connection& db) {
    db::Transaction tr = db.begin();
    for (const char* sql : {"delete from GRUP", "delete from PLANA", "delete from PLANG",
                            "update KIMLIK set GRUP = null"})
        db.statement(QString::fromLatin1(sql)).execute(tr);
    tr.commit();
}

}  // namespace workgroups
