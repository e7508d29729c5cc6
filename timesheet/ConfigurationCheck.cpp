/*
 * Looks for contradictions between stored definitions and returns them as findings, each with a
 * subject and an advice text. setupFindings first loads the groups and tests their windows in
 * memory, then weighs the yearly plan against those groups and the schedules, and leaves the
 * remaining checks to SQL that returns just the faulty rows. The groups must be in the hash before
 * the plan rows are read, since each row is matched by group code. Findings come in the order of
 * the checks and are not sorted by subject.
 */
#include "ConfigurationCheck.h"

#include "definitions/Schedules.h"
#include "definitions/WorkGroups.h"

#include "app/core/TimeValues.h"
#include "data/Connection.h"

#include <QHash>

#include <bitset>

namespace findings {

namespace {

// The second remainder is there for negative values, as % keeps the sign in C++: -10 becomes 1430,
// shown as 23:50, and 1500 becomes 60, shown as 01:00.
QString clock(int m) { return TimeValues::MinutesToTimeText(((m % 1440) + 1440) % 1440); }

QString groupSubject(const workgroups::Group& g) { return QStringLiteral("Grup %1").arg(g.name.trimmed()); }

// The minutes of the day no named sub-group window holds, as "19:01-21:59" spans.
QStringList gaps(const workgroups::Group& g) {
    // One bit per minute of the day, so overlapping windows simply set the same bit twice.
    std::bitset<1440> held;
    int windows = 0;
    for (size_t i = 0; i < g.shifts.size(); ++i) {
        const workgroups::Shift& s = g.shifts[i];
        // A negative entry or exit means the window is not set. Sub-groups without a name are left
        // out and do not count towards the two windows needed below.
        if (s.entry < 0 || s.exit < 0 || s.name.trimmed().isEmpty()) continue;
        ++windows;
        for (int m = 0; m < 1440; ++m)
            if (s.holds(m)) held.set(size_t(m));
    }
    QStringList out;
    if (windows < 2) return out;  // a group of one shift takes every pass
    for (int m = 0; m < 1440;) {
        if (held.test(size_t(m))) {
            ++m;
            continue;
        }
        // end is the last free minute, inclusive. With 19:00 and 22:00 held and nothing between, m
        // is 1141 and end stops at 1319, giving 19:01-21:59. The scan runs from 0 to 1439, so a
        // gap across midnight comes out as two spans.
        int end = m;
        while (end + 1 < 1440 && !held.test(size_t(end + 1))) ++end;
        out << QStringLiteral("%1-%2").arg(clock(m), clock(end));
        m = end + 1;
    }
    return out;
}

// The query must return SUBJECT, DAYS and CODE. arg() fills the lowest marker left, so %1 in the
// text has to be the number of days and %2 the missing code.
void missingCodes(db::Connection& db, std::vector<SetupFinding>& out, const QString& sql, const QString& text) {
    for (const db::Row& r : db.select(sql))
        out.push_back({r.text("SUBJECT"), text.arg(r.integer("DAYS")).arg(r.integer("CODE"))});
}

}  // namespace

std::vector<SetupFinding> setupFindings(db::Connection& db) {
    std::vector<SetupFinding> out;
    QHash<int, workgroups::Group> groups;
    for (workgroups::Group& g : workgroups::list(db)) {
        const QStringList holes = gaps(g);
        if (!holes.isEmpty())
            out.push_back(
                {groupSubject(g),
                 QStringLiteral("%1 saatleri hiçbir alt grubun saat aralığına düşmüyor; bu saatlerdeki geçişlerin "
                                "günü çalışma saatsiz kalır. Çalışma Grupları penceresinde alt grupların giriş ve "
                                "çıkış saatlerini düzeltin.")
                     .arg(holes.join(QStringLiteral(", ")))});
        // The group is moved into the hash last, because gaps and groupSubject above still read
        // it.
        groups.insert(g.code, std::move(g));
    }

    QHash<int, schedules::Schedule> byCode;
    for (schedules::Schedule& s : schedules::list(db)) byCode.insert(s.code, std::move(s));
    // Grouping gives one row per group, sub-group and schedule, so a mismatch on 200 days becomes
    // one finding with the figure 200.
    for (const db::Row& r : db.select(QStringLiteral("select GKOD, AGKOD, MTKOD, count(*) as DAYS from PLANA"
                                                     " group by GKOD, AGKOD, MTKOD order by GKOD, AGKOD, MTKOD"))) {
        auto g = groups.constFind(r.integer("GKOD"));
        auto s = byCode.constFind(r.integer("MTKOD"));
        const int sub = r.integer("AGKOD");
        // sub indexes shifts as sub - 1, so it must lie in 1 to 5. Plan rows whose schedule has no
        // PUANBILGI row are reported by the missingCodes call below.
        if (g == groups.constEnd() || s == byCode.constEnd() || sub < 1 || sub > 5) continue;
        const workgroups::Shift& shift = g->shifts[size_t(sub - 1)];
        // An unset window proves nothing and is passed over. The remainder brings an entry of 1440
        // or more back into the day: 1500 is tested as minute 60.
        if (shift.entry < 0 || shift.holds(s->entry % 1440)) continue;
        out.push_back(
            {groupSubject(*g),
             QStringLiteral("%1. alt grup (%2, %3-%4) %5 günde giriş saati %6 olan '%7' çalışma saatini "
                            "kullanıyor; bu alt grubun geçişleri o çalışma saatine uymaz. Yıllık Çalışma Planı "
                            "penceresinde bu günlere uygun bir çalışma saati aktarın ya da Günlük Çalışma "
                            "Saatleri penceresinde giriş saatini düzeltin.")
                 .arg(sub)
                 .arg(shift.name.trimmed(), clock(shift.entry), clock(shift.exit))
                 .arg(r.integer("DAYS"))
                 .arg(clock(s->entry), s->name.trimmed())});
    }

    // The left join keeps plan rows of a deleted group; coalesce then shows the group's code in
    // place of its name.
    missingCodes(db, out,
                 QStringLiteral("select 'Grup ' || coalesce(G.AD, P.GKOD) as SUBJECT, P.MTKOD as CODE, count(*) as DAYS"
                                " from PLANA P left join GRUP G on G.KOD = P.GKOD"
                                " where not exists (select 1 from PUANBILGI S where S.KOD = P.MTKOD)"
                                " group by G.AD, P.GKOD, P.MTKOD"),
                 QStringLiteral("Yıllık planın %1 günü artık olmayan %2 numaralı çalışma saatini kullanıyor. Yıllık "
                                "Çalışma Planı penceresinde bu günlere var olan bir çalışma saati aktarın."));
    // A null TTKOD has to be excluded explicitly: it equals no T.KOD, so not exists would be true
    // and the row would be reported as naming a missing day type.
    missingCodes(
        db, out,
        QStringLiteral("select 'Grup ' || coalesce(G.AD, P.GKOD) as SUBJECT, P.TTKOD as CODE, count(*) as DAYS"
                       " from PLANG P left join GRUP G on G.KOD = P.GKOD"
                       " where P.TTKOD is not null and not exists (select 1 from TATIL T where T.KOD = P.TTKOD)"
                       " group by G.AD, P.GKOD, P.TTKOD"),
        QStringLiteral("Yıllık planın %1 günü artık olmayan %2 numaralı gün tipini kullanıyor. Yıllık Çalışma "
                       "Planı penceresinde bu günlere var olan bir gün tipi aktarın."));
    missingCodes(
        db, out,
        QStringLiteral("select 'Kart ' || P.PKNO as SUBJECT, P.MESAIKOD as CODE, count(*) as DAYS"
                       " from PERPLANMES P where not exists (select 1 from PUANBILGI S where S.KOD = P.MESAIKOD)"
                       " group by P.PKNO, P.MESAIKOD"),
        QStringLiteral("Kişiye özel planın %1 günü artık olmayan %2 numaralı çalışma saatini kullanıyor. Süreli "
                       "Personel Kaydırma penceresinde bu günleri düzeltin."));
    missingCodes(db, out,
                 QStringLiteral("select 'Kart ' || P.PKNO as SUBJECT, P.TATILKOD as CODE, count(*) as DAYS"
                                " from PERPLANTAT P where not exists (select 1 from TATIL T where T.KOD = P.TATILKOD)"
                                " group by P.PKNO, P.TATILKOD"),
                 QStringLiteral("Kişiye özel planın %1 günü artık olmayan %2 numaralı gün tipini kullanıyor. Süreli "
                                "Personel Kaydırma penceresinde bu günleri düzeltin."));

    // not exists catches both an empty GRUP and a code whose group was deleted. Persons with a
    // leaving date are not reported.
    for (const db::Row& r :
         db.select(QStringLiteral("select K.PKNO, K.AD, K.SOYAD from KIMLIK K where K.ICTARIH is null"
                                  " and not exists (select 1 from GRUP G where G.KOD = K.GRUP)"
                                  " order by K.PS")))
        out.push_back({QStringLiteral("Kart %1").arg(r.text("PKNO")),
                       QStringLiteral("%1 %2 hiçbir çalışma grubunda değil; günlük puantajda hesaplanmaz. Personel "
                                      "Bilgileri penceresinde grubunu seçin.")
                           .arg(r.text("AD").trimmed(), r.text("SOYAD").trimmed())});

    // B.KOD > A.KOD keeps a period from meeting itself and yields each pair once. The bounds are
    // inclusive: 01.01-31.01 and 31.01-28.02 overlap by one day, while a second period starting on
    // 01.02 does not.
    for (const db::Row& r : db.select(QStringLiteral(
             "select G.AD as GRUP, A.AD as AAD, B.AD as BAD, A.BASTAR as A1, A.BITTAR as A2, B.BASTAR as B1,"
             " B.BITTAR as B2 from DONEM A join DONEM B on B.GRUP = A.GRUP and B.KOD > A.KOD"
             " and B.BASTAR <= A.BITTAR and A.BASTAR <= B.BITTAR left join GRUP G on G.KOD = A.GRUP"
             " order by A.GRUP, A.BASTAR, B.BASTAR")))
        out.push_back({QStringLiteral("Grup %1").arg(r.text("GRUP").trimmed()),
                       QStringLiteral("'%1' (%2-%3) ve '%4' (%5-%6) dönemleri çakışıyor; aylık puantaj yanlış dönemi "
                                      "alabilir. Dönem Tanımlamaları penceresinde tarihleri düzeltin.")
                           .arg(r.text("AAD").trimmed(), r.date("A1").toString(QStringLiteral("dd.MM.yyyy")),
                                r.date("A2").toString(QStringLiteral("dd.MM.yyyy")), r.text("BAD").trimmed(),
                                r.date("B1").toString(QStringLiteral("dd.MM.yyyy")),
                                r.date("B2").toString(QStringLiteral("dd.MM.yyyy")))});
    return out;
}

}  // namespace findings
