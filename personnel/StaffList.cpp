/*
 * Reads the staff list from KIMLIK and the code tables, either a page at a time for the screen or
 * as a whole for a report. A Filter is turned into a condition by whereOf() and into an order by
 * sortKeys(); page() and all() add both to the same select, so they list the same persons in the
 * same order. columns() ties the parts together: its order decides the select, the values of each
 * Person and the visibility flags. Which columns are shown is kept in the options file.
 */
#include "StaffList.h"

#include "app/core/Home.h"
#include "app/core/IniFile.h"
#include "data/Connection.h"
#include "data/TurkishText.h"

namespace stafflist {

namespace {

const QString kScreen = QStringLiteral("PerListScreen");

// The person's columns and the code names, as the list selects them.
QString selectFrom() {
    // Built from columns(), so a column added to that table is selected without a change here.
    QStringList cols;
    for (const Column& c : columns()) {
        const QString name = QLatin1String(c.column);
        // AD1 and AD2 are names from the code tables and are selected below under those aliases,
        // so they must not get the K. prefix. The test is three characters beginning with AD: AD
        // and ADRES stay, and a KIMLIK column with such a three-letter name would be dropped.
        cols << (name.startsWith(QLatin1String("AD")) && name.size() == 3 ? QString() : QStringLiteral("K.") + name);
    }
    cols.removeAll(QString());
    // GRUP and BOLUM are inner joins, so a person without a valid group or department is not
    // listed at all; the other four codes may be missing. K.PS is selected for the sort key even
    // though it is not a list column.
    return QStringLiteral(
               "select K.PS, %1, G.AD as AD1, B.AD as AD2, V.AD as AD3, D.AD as AD4, S.AD as AD5, F.AD as AD6"
               " from KIMLIK K join GRUP G on G.KOD = K.GRUP join BOLUM B on B.KOD = K.BOLUM"
               " left join GOREV V on V.KOD = K.GOREV left join DURUM D on D.KOD = K.DURUM"
               " left join SERVIS S on S.KOD = K.SERVIS left join FIRMA F on F.KOD = K.SIRKET")
        .arg(cols.join(QStringLiteral(", ")));
}

// The code-table alias of a grouping.
const char* groupingTable(Grouping g) {
    // The letters must match the table aliases used in selectFrom().
    switch (g) {
    case Grouping::Department: return "B";
    case Grouping::Group: return "G";
    case Grouping::Service: return "S";
    case Grouping::Duty: return "V";
    case Grouping::State: return "D";
    case Grouping::Company: return "F";
    case Grouping::None: break;
    }
    return nullptr;
}

std::vector<db::SortKey> sortKeys(const Filter& f) {
    std::vector<db::SortKey> keys;
    // The grouping comes first so that persons of one department, for instance, stand together.
    // Each key pairs the SQL expression with the name the value has in the result row: B.AD in the
    // query, AD2 in the row.
    if (const char* t = groupingTable(f.grouping))
        keys.push_back({db::turkish::collated(QLatin1String(t) + QStringLiteral(".AD")),
                        QLatin1String(groupingColumn(f.grouping)), true});
    switch (f.sort) {
    case Sort::FirstName:
        keys.push_back({db::turkish::collated(QStringLiteral("K.AD")), QStringLiteral("AD"), true});
        break;
    case Sort::HireDate: keys.push_back({QStringLiteral("K.IGTARIH"), QStringLiteral("IGTARIH"), true}); break;
    case Sort::RegisterNumber: keys.push_back({QStringLiteral("K.SICILNO"), QStringLiteral("SICILNO"), true}); break;
    // The card order needs no key of its own, because PS below already gives it.
    case Sort::Card: break;
    }
    // PS closes every order. Without it, persons with the same name or hire date would have no
    // fixed sequence, and a page starting after one of them could skip or repeat others.
    // Department with first name gives B.AD, K.AD, K.PS.
    keys.push_back({QStringLiteral("K.PS"), QStringLiteral("PS"), false});
    return keys;
}

// Collects conditions joined with "and", together with their values. Text and value are added in
// one call, so the marks and the parameters stay in the same order.
struct Where {
    QString condition;
    db::Params params;
    void add(const QString& sql, const db::Value& v) {
        condition += (condition.isEmpty() ? QString() : QStringLiteral(" and ")) + sql;
        params.push_back(v);
    }
    // For conditions without a mark; no parameter may be added for them.
    void add(const QString& sql) { condition += (condition.isEmpty() ? QString() : QStringLiteral(" and ")) + sql; }
};

Where whereOf(const Filter& f) {
    Where w;
    // The month is a half-open span: March 2024 runs from 1 March up to but not including 1 April.
    // addMonths() carries December into the next year and spares the code the length of the month.
    if (f.month) {
        const QDate first(f.month->year, f.month->month, 1);
        // The same filter serves hirings and departures; only the date column differs.
        const QString col = f.month->exit ? QStringLiteral("K.ICTARIH") : QStringLiteral("K.IGTARIH");
        if (f.month->exit) w.add(QStringLiteral("K.ICTARIH is not null"));
        w.add(col + QStringLiteral(" >= ?"), first);
        w.add(col + QStringLiteral(" < ?"), first.addMonths(1));
    }
    // A name of blanks only counts as no filter.
    if (!f.firstName.trimmed().isEmpty()) w.add(db::turkish::startsWith(QStringLiteral("K.AD")), f.firstName.trimmed());
    if (!f.surname.trimmed().isEmpty()) w.add(db::turkish::startsWith(QStringLiteral("K.SOYAD")), f.surname.trimmed());
    // CINSIYET holds E for male and K for female.
    if (f.gender != Filter::AnyGender) w.add(QStringLiteral("K.CINSIYET = ?"), f.gender == Filter::Male ? "E" : "K");
    if (!f.bloodGroup.isEmpty()) w.add(QStringLiteral("K.KGB = ?"), f.bloodGroup);
    // Compared as a number with PS, not as text with PKNO.
    if (f.card) w.add(QStringLiteral("K.PS = ?"), *f.card);
    // Ages count in years of 365 days: 30 means born at least 10950 days before f.today. A person
    // without a birth date fails the comparison and is left out.
    if (f.age > 0) w.add(QStringLiteral("K.DTARIH <= ?"), f.today.addDays(-qint64(f.age) * 365));
    const std::pair<const char*, QString> texts[] = {
        {"K.EGTDURUM", f.education}, {"K.ASDURUM", f.military}, {"K.MEDHAL", f.maritalStatus}, {"K.YDIL", f.language}};
    // These texts must match the stored value exactly, unlike the names above, which match by
    // their beginning.
    for (const auto& [col, v] : texts)
        if (!v.isEmpty()) w.add(QLatin1String(col) + QStringLiteral(" = ?"), v);
    if (f.licence == Filter::WithLicence) w.add(QStringLiteral("K.ESINIF is not null and K.ESINIF <> ''"));
    // The parentheses keep the "or" inside this condition when others are joined to it with "and".
    if (f.licence == Filter::WithoutLicence) w.add(QStringLiteral("(K.ESINIF is null or K.ESINIF = '')"));
    const std::pair<const char*, std::optional<int>> codes[] = {{"K.GRUP", f.group},     {"K.BOLUM", f.department},
                                                                {"K.SERVIS", f.service}, {"K.DURUM", f.state},
                                                                {"K.GOREV", f.duty},     {"K.SIRKET", f.company}};
    // An unset code adds no condition, while 0 is a code like any other and is searched for.
    for (const auto& [col, code] : codes)
        if (code) w.add(QLatin1String(col) + QStringLiteral(" = ?"), *code);
    if (!f.registerNumber.isEmpty()) w.add(QStringLiteral("K.SICILNO = ?"), f.registerNumber);
    return w;
}

Person personOf(const db::Row& r, const std::vector<db::SortKey>& keys) {
    Person p;
    p.values.reserve(columns().size());
    // The values go in the order of columns(), so index i of a Person belongs to column i there.
    // They are fetched by result name, which is why AD1 and AD2 work the same as plain columns.
    for (const Column& c : columns()) p.values.push_back(r[c.column]);
    p.hasLeft = !r.isNull("ICTARIH");
    // Keeps the person's place in this order, from which page() can go on.
    p.key = db::keyOf(r, keys);
    return p;
}

}  // namespace

const std::vector<Column>& columns() {
    // Built once, on the first call. The first item of an entry is the name in the result row.
    // Moving or inserting an entry shifts the indexes of Person::values and of the visibility
    // flags, so code that holds such an index must change with it; the options file is not
    // affected, since it stores by key.
    static const std::vector<Column> all = {
        {"PKNO", QStringLiteral("Kart No"), QStringLiteral("KartNo"), QStringLiteral("Kart Numarası")},
        {"SICILNO", QStringLiteral("Sicil No"), QStringLiteral("SicilNo"), QStringLiteral("Sicil Numarası")},
        {"AD", QStringLiteral("Ad"), QStringLiteral("Ad"), QStringLiteral("Adı")},
        {"SOYAD", QStringLiteral("Soyad"), QStringLiteral("Soyad"), QStringLiteral("Soyadı")},
        {"IGTARIH", QStringLiteral("İşe Gir. Tar."), QStringLiteral("IGTar"), QStringLiteral("İşe Giriş Tarihi")},
        {"MAAS", QStringLiteral("Maaşı"), QStringLiteral("Maas"), QStringLiteral("Maaşı")},
        {"NSUCRET", QStringLiteral("Saat Ücreti"), QStringLiteral("SaatUcret"), QStringLiteral("Saat Ücreti")},
        {"MSUCRET", QStringLiteral("Mes. Saat Ücrt."), QStringLiteral("MesaiUcret"),
         QStringLiteral("Mesai Saat Ücreti")},
        {"EMAAS", QStringLiteral("Eski Maaşı"), QStringLiteral("EMaas"), QStringLiteral("Eski Maaşı")},
        {"DYER", QStringLiteral("Doğum Yeri"), QStringLiteral("DYer"), QStringLiteral("Doğum Yeri")},
        {"DTARIH", QStringLiteral("Doğum Tarihi"), QStringLiteral("DTarih"), QStringLiteral("Doğum Tarihi")},
        {"IL", QStringLiteral("İli"), QStringLiteral("Ili"), QStringLiteral("İli")},
        {"ILCE", QStringLiteral("İlçesi"), QStringLiteral("Ilcesi"), QStringLiteral("İlçesi")},
        {"CINSIYET", QStringLiteral("Cinsiyeti"), QStringLiteral("Cinsiyet"), QStringLiteral("Cinsiyeti")},
        {"CILTNO", QStringLiteral("Cilt No"), QStringLiteral("CiltNo"), QStringLiteral("Cilt No")},
        {"KSIRANO", QStringLiteral("Kütük Sıra No"), QStringLiteral("KutukSiraNo"), QStringLiteral("Kütük Sıra No")},
        {"SAYFANO", QStringLiteral("Sayfa No"), QStringLiteral("SayfaNo"), QStringLiteral("Sayfa No")},
        {"NCVTAR", QStringLiteral("Nüf. Cüz. Ver. Tar."), QStringLiteral("NCVTar"),
         QStringLiteral("Nüfus Cüzdanının Verildiği Tar")},
        {"NCVNED", QStringLiteral("Nüf Cüz. Ver. Ned."), QStringLiteral("NCVNeden"),
         QStringLiteral("Nüfus Cüzdanı Verilme Nedeni")},
        {"KAYITNO", QStringLiteral("Kayıt No"), QStringLiteral("KayıtNo"), QStringLiteral("Kayıt No")},
        {"VYER", QStringLiteral("Verildiği Yer"), QStringLiteral("VerYer"), QStringLiteral("Verildiği Yer")},
        {"BABAAD", QStringLiteral("Baba Adı"), QStringLiteral("BabaAd"), QStringLiteral("Baba Adı")},
        {"ANAAD", QStringLiteral("Ana Adı"), QStringLiteral("AnaAd"), QStringLiteral("Ana Adı")},
        {"MEDHAL", QStringLiteral("Medeni Hali"), QStringLiteral("MedHal"), QStringLiteral("Medeni Hali")},
        {"ASDURUM", QStringLiteral("Askerlik Durumu"), QStringLiteral("AsDurum"), QStringLiteral("Askerlik Durumu")},
        {"KGB", QStringLiteral("Kan Grubu"), QStringLiteral("KGB"), QStringLiteral("Kan Grubu")},
        {"UYRUK", QStringLiteral("Uyruğu"), QStringLiteral("Uyruk"), QStringLiteral("Uyruğu")},
        {"ESINIF", QStringLiteral("Eh. Sın."), QStringLiteral("ESinif"), QStringLiteral("Ehliyetin Sınıfı")},
        {"EVILILCE", QStringLiteral("Eh. Ver. Yer"), QStringLiteral("EhVerYer"),
         QStringLiteral("Ehliyetin Verildiği Yer")},
        {"EBELGENO", QStringLiteral("Ehliyet Belge No"), QStringLiteral("EhBelNo"),
         QStringLiteral("Ehliyet Belge Numarası")},
        {"EVTAR", QStringLiteral("Eh. Ver. Tar."), QStringLiteral("EhVerTar"),
         QStringLiteral("Ehliyetin Verildiği Tarih")},
        {"EKC", QStringLiteral("Kullandığı Cihaz"), QStringLiteral("KulCihaz"), QStringLiteral("Kullandığı Cihaz")},
        {"AYNO", QStringLiteral("Ayakkabı No"), QStringLiteral("AyNo"), QStringLiteral("Ayakkabı Numarası")},
        {"ELBNO", QStringLiteral("Elbise Bed. No"), QStringLiteral("ElBedNo"), QStringLiteral("Elbise Beden Numarası")},
        {"KULIZIN", QStringLiteral("Kullandığı İzin"), QStringLiteral("KulIzin"), QStringLiteral("Kullanıdığı Izin")},
        {"CCKSAY", QStringLiteral("Çoc. Sayısı"), QStringLiteral("CocSay"), QStringLiteral("Çocuk Sayısı")},
        {"EGTDURUM", QStringLiteral("Eğitim Durumu"), QStringLiteral("EgtDurum"), QStringLiteral("Eğitim Durumu")},
        {"YDIL", QStringLiteral("Yabancı Dil"), QStringLiteral("YDil"), QStringLiteral("Yabancı Dil")},
        {"EVTEL", QStringLiteral("Ev Telefonu"), QStringLiteral("EvTel"), QStringLiteral("Ev Telefonu")},
        {"UALAN", QStringLiteral("Uzamanlık Alanı"), QStringLiteral("UzAlan"), QStringLiteral("Uzmanlık Alanı")},
        {"SSKNO", QStringLiteral("SSK No"), QStringLiteral("SSKNo"), QStringLiteral("SSK No")},
        {"UKNO", QStringLiteral("Ulusal Kimlik No"), QStringLiteral("UKN"), QStringLiteral("Ulusal Kimlik Numarası")},
        {"BHNO", QStringLiteral("Banka Hesap No"), QStringLiteral("BHN"), QStringLiteral("Banka Hesap No")},
        {"VKNO", QStringLiteral("Vergi Kimlik No"), QStringLiteral("VKN"), QStringLiteral("Vergi Kimlik Numarsı")},
        {"ICIKSEBEB", QStringLiteral("İşten Çıkış Sebebi"), QStringLiteral("ICikSebep"),
         QStringLiteral("İşten Çıkış Sebebi")},
        {"GYUCRET", QStringLiteral("Gün. Yol Ücreti"), QStringLiteral("GunYolUcret"),
         QStringLiteral("Günlük Yol Ücreti")},
        {"GYEMUCRET", QStringLiteral("Gün. Yemek Ücr."), QStringLiteral("GunYemUcret"),
         QStringLiteral("Günlük Yemek Ücreti")},
        {"GSM", QStringLiteral("Cep Tel."), QStringLiteral("CepTel"), QStringLiteral("Cep Telefonu")},
        {"ADRES", QStringLiteral("Adres"), QStringLiteral("Adres"), QStringLiteral("Adres")},
        {"AD1", QStringLiteral("Grubu"), QStringLiteral("Grup"), QStringLiteral("Grubu")},
        {"AD2", QStringLiteral("Bölümü"), QStringLiteral("Bolum"), QStringLiteral("Bölümü")},
        {"ICTARIH", QStringLiteral("İşten Çıkış Tarihi"), QStringLiteral("ICikTarih"),
         QStringLiteral("İşten Çıkış Tarihi")},
    };
    return all;
}

const char* groupingColumn(Grouping g) {
    // The aliases are those given in selectFrom(). Only AD1 and AD2 are also list columns, so the
    // name of another grouping is in the result row but not in Person::values.
    switch (g) {
    case Grouping::Department: return "AD2";
    case Grouping::Group: return "AD1";
    case Grouping::Service: return "AD5";
    case Grouping::Duty: return "AD3";
    case Grouping::State: return "AD4";
    case Grouping::Company: return "AD6";
    case Grouping::None: break;
    }
    return nullptr;
}

QString groupingCaption(Grouping g) {
    switch (g) {
    case Grouping::Department: return QStringLiteral("Bölüm : ");
    case Grouping::Group: return QStringLiteral("Grup : ");
    case Grouping::Service: return QStringLiteral("Servis : ");
    case Grouping::Duty: return QStringLiteral("Görev : ");
    case Grouping::State: return QStringLiteral("Durum : ");
    case Grouping::Company: return QStringLiteral("Firma : ");
    case Grouping::None: break;
    }
    // No grouping gives an empty caption, just as groupingColumn() gives null.
    return {};
}

int count(db::Connection& db, const Filter& f) {
    // The left joins of selectFrom() are omitted because they drop nobody and the conditions name
    // only columns of K. The two inner joins must stay: they leave out persons without a group or
    // department, and the count has to do the same. A condition on another table would need its
    // join added here.
    const Where w = whereOf(f);
    const QString sql = QStringLiteral(
                            "select count(*) from KIMLIK K join GRUP G on G.KOD = K.GRUP"
                            " join BOLUM B on B.KOD = K.BOLUM") +
                        (w.condition.isEmpty() ? QString() : QStringLiteral(" where ") + w.condition);
    const auto row = db.selectOne(sql, w.params);
    return row ? row->at(0).toInt() : 0;
}

std::vector<Person> page(db::Connection& db, const Filter& f, const Person* after, int limit) {
    const Where w = whereOf(f);
    const std::vector<db::SortKey> keys = sortKeys(f);
    // The person in after must come from a page with the same grouping and sort, because its key
    // is compared with the keys built here. Without it the list starts at the top.
    const db::PageQuery q = db::pageAfter({selectFrom(), w.condition, w.params, keys},
                                          after ? std::optional<db::Params>(after->key) : std::nullopt, limit);
    std::vector<Person> out;
    for (const db::Row& r : db.select(q.sql, q.params)) out.push_back(personOf(r, keys));
    return out;
}

report::DataSet all(db::Connection& db, const Filter& f) {
    const Where w = whereOf(f);
    // The same select, condition and order as page(), but with no limit, so the whole result is
    // loaded into the data set.
    const QString sql = selectFrom() + (w.condition.isEmpty() ? QString() : QStringLiteral(" where ") + w.condition) +
                        db::orderBy(sortKeys(f));
    return report::DataSet::fromQuery(db, sql, w.params);
}

std::vector<bool> visibility(const Home& home) {
    const IniFile ini(home.optionsFile());
    std::vector<bool> out;
    for (const Column& c : columns()) {
        const auto v = ini.value(kScreen, c.key);
        const QString t = v ? v->trimmed().toLower() : QString();
        // A column is hidden only by 0, false or no, ignoring case and surrounding blanks. A
        // missing key or any other text shows it, so a column new to the options file appears at
        // once.
        out.push_back(!(t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("no")));
    }
    return out;
}

bool saveVisibility(const Home& home, const std::vector<bool>& visible, QString* error) {
    IniFile ini(home.optionsFile());
    // Stops at the shorter of the two lists: with too few flags the remaining columns keep their
    // stored setting, and surplus flags are ignored.
    for (size_t i = 0; i < columns().size() && i < visible.size(); ++i)
        ini.setValue(kScreen, columns()[i].key, visible[i] ? QStringLiteral("1") : QStringLiteral("0"));
    // Nothing is reported as saved until this succeeds; the caller gets the result and the error
    // text.
    return ini.save(error);
}

}  // namespace stafflist
