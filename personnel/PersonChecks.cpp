/*
 * Decides whether a person may be saved, giving either nothing or the first refusal with its
 * title, message and the field it concerns. The required fields are tested in memory first; only
 * when they pass are the persons' table and the special cards' table asked about the card number.
 * When a person is changed, the card number held before the change is left out of both searches.
 */
#include "PersonChecks.h"

#include "data/Connection.h"

namespace personnel {

namespace {

const QString kMissingTitle = QStringLiteral("Eksik Alan Adı");
const QString kClashTitle = QStringLiteral("Alan Çakışması");

// Expects a select whose first column is a count; a result without a row is taken as no match.
bool counts(db::Connection& db, const QString& sql, const db::Params& params) {
    const auto row = db.selectOne(sql, params);
    return row && row->at(0).toInt() > 0;
}

}  // namespace

Check checkRequired(const Person& p) {
    if (!cardValue(p.card))
        return Refusal{kMissingTitle,
                       QStringLiteral("Kart Numarası alanını boş bırakamazsınız. Lütfen kart numarasını giriniz..!"),
                       Field::Card};
    if (p.firstName.trimmed().isEmpty())
        return Refusal{kMissingTitle,
                       QStringLiteral("Adı alanını boş bırakamazsınız. Lütfen Personel Adını giriniz..!"),
                       Field::FirstName};
    // Only the absence of a code is refused; a code of 0 counts as chosen.
    if (!p.group)
        return Refusal{kMissingTitle,
                       QStringLiteral("Grubu alanını boş bırakamazsınız. Lütfen Personelin grubunu seçiniz..!"),
                       Field::Group};
    if (!p.department)
        return Refusal{kMissingTitle,
                       QStringLiteral("Bölümü alanını boş bırakamazsınız. Lütfen Personelin Bölümünü seçiniz..!"),
                       Field::Department};
    return std::nullopt;
}

Check checkCardFree(db::Connection& db, const QString& card, const std::optional<QString>& currentCard) {
    const QString typed = storedCard(card);
    const std::optional<int> value = cardValue(typed);
    if (!value) return std::nullopt;  // checkRequired refuses it

    // The clash is sought by number but one's own row is excluded by its card text. Changing "12"
    // to "0012" looks for PS 12 with a PKNO other than "12", so the person's own row does not
    // block it.
    const bool personCard = currentCard
                                ? counts(db, QStringLiteral("select count(*) from KIMLIK where PS = ? and PKNO <> ?"),
                                         {*value, *currentCard})
                                : counts(db, QStringLiteral("select count(*) from KIMLIK where PS = ?"), {*value});
    if (personCard)
        return Refusal{kClashTitle,
                       QStringLiteral("Girmiş olduğunuz kart numarası personel kartı olarak kayıtlı. "
                                      "Lütfen kart numarasını değiştirin."),
                       Field::Card};

    // Here the trimmed text is compared, not the number. With an unchanged card "12" the condition
    // asks for KART equal to and different from "12", which no row meets, so keeping the number
    // passes.
    const bool specialCard = currentCard
                                 ? counts(db, QStringLiteral("select count(*) from MKART where KART = ? and KART <> ?"),
                                          {typed, *currentCard})
                                 : counts(db, QStringLiteral("select count(*) from MKART where KART = ?"), {typed});
    if (specialCard)
        return Refusal{kClashTitle,
                       QStringLiteral("Girmiş olduğunuz kart numarası daha önce mazeret kartı olarak tanımlanmış. "
                                      "Lütfen kart numarasını değiştirin."),
                       Field::Card};
    return std::nullopt;
}

Check check(db::Connection& db, const Person& p, const std::optional<QString>& currentCard) {
    if (Check r = checkRequired(p)) return r;
    return checkCardFree(db, p.card, currentCard);
}

}  // namespace personnel
