#include "ImportEngine.h"

#include "CardPasses.h"
#include "KeptPasses.h"
#include "PassRounding.h"
#include "PersonPass.h"
#include "TransferFile.h"
#include "TransferLine.h"
#include "WorkGroup.h"

#include "app/core/Cp1254.h"
#include "app/core/TimeValues.h"
#include "data/DbError.h"
#include "data/IndexStatistics.h"

#include <QHash>

#include <optional>

namespace terminal {

namespace {

// Passes stored between two commits. With forced writes every commit writes the
// index pages its batch touched, about one per person and card-and-date index once
// the table is large: fewer, larger batches keep the cost per pass level as the
// table grows (a million passes: 1.1x the cost per pass of 100,000, against 1.2-1.3x
// with batches of 10,000). A stopped or failed run still keeps every line before it.
constexpr int kBatch = 50000;

// When the run started; two runs of one process never share one.
QDateTime newRunStamp() {
    static QDateTime last;
    QDateTime now = QDateTime::currentDateTime();
    // Catches both an equal clock reading and a clock set back. If last is 10:00:00.000 and now is
    // the same, the new stamp is 10:00:00.001. repeatOfKept tells runs apart by this value alone.
    if (last.isValid() && now <= last) now = last.addMSecs(1);
    last = now;
    return now;
}

struct Person {
    // Kept beside the cardKey under which the person is hashed, because passes are stored and
    // looked up with this text.
    QString card;  // KIMLIK PKNO as stored
    std::optional<int> group;
};

class Run {
public:
    Run(db::Connection& db, const TransferProfile& profile, const ImportSettings& settings, ImportListener* listener)
        : db_(db),
          profile_(profile),
          settings_(settings),
          listener_(listener),
          pairs_(db),
          kept_(db),
          runStamp_(newRunStamp()) {}

    ImportRun run(const QString& file);

private:
    void loadTables();
    std::optional<Rejection> process(const QString& line);
    std::optional<Rejection> repeatOfKept(const KeptPass& kept, const Person* person, const SpecialCard* card,
                                          const TransferLine& f);
    std::optional<Rejection> storePerson(const Person& person, const TransferLine& f, const QDate& d, int t);
    std::optional<Rejection> storeSpecial(const SpecialCard& card, const TransferLine& f, const QDate& d, int t);
    int tolerance() const { return settings_.tolerance ? settings_.tolerance() : 0; }
    db::Transaction& transaction();
    void commit();

    // The connection, profile and settings are held by reference, so they must outlive the Run.
    db::Connection& db_;
    const TransferProfile& profile_;
    const ImportSettings& settings_;
    ImportListener* listener_;
    PassPairs pairs_;
    KeptPasses kept_;
    const QDateTime runStamp_;

    QHash<QString, Person> persons_;  // by cardKey(PKNO)
    QHash<QString, SpecialCard> cards_;
    QHash<int, WorkGroup> groups_;
    std::vector<RoundingRule> rounding_;
    std::optional<db::Transaction> tr_;
    // Counts accepted passes only; a long stretch of rejected lines does not bring on a commit.
    int uncommitted_ = 0;

    // The run state.
    std::optional<QString> lastPerson_;
    // The person whose last pass was a repeat: a special card right after it is lost.
    std::optional<QString> lastRepeat_;
    int lastPersonMinute_ = 0;
    std::optional<int> lastNewRow_;
    std::optional<WorkGroup> loadedGroup_;

    ImportRun result_;
};

void Run::loadTables() {
    for (const db::Row& r : db_.select(QStringLiteral("select PKNO, GRUP from KIMLIK"))) {
        const QString card = r.text("PKNO");
        // When two rows share a cardKey, the later one replaces the earlier.
        persons_.insert(cardKey(card), {card, r["GRUP"].optInt()});
    }
    cards_ = loadSpecialCards(db_);
    groups_ = loadWorkGroups(db_);
    rounding_ = loadRoundingRules(db_);
}

db::Transaction& Run::transaction() {
    // A commit resets tr_, so the next call begins a new transaction. Ask for it anew at each use:
    // a reference held across a commit would dangle.
    if (!tr_) tr_.emplace(db_.begin());
    return *tr_;
}

void Run::commit() {
    if (tr_) {
        // The kept passes must go into the same commit as the pairs they belong to. Otherwise a
        // later run would not find a stored pass here and could store it again.
        kept_.flush(*tr_);
        tr_->commit();
    }
    tr_.reset();
    uncommitted_ = 0;
}

ImportRun Run::run(const QString& file) {
    TransferFileReader reader(file, settings_.byteLimit);
    if (!reader.open()) {
        result_.status = ImportRun::FileNotOpened;
        return std::move(result_);
    }
    const int lineCount = TimeValues::CountFileLines(file);
    if (listener_) listener_->started(lineCount);
    run::Progress* progress = settings_.progress;
    if (progress) progress->total(lineCount);
    int done = 0;
    try {
        loadTables();
        for (;;) {
            // Between two lines: the lines before are wholly stored, this one not at all.
            if (progress && progress->stopRequested()) {
                // The break leads to the commit behind the loop, just as the end of the file does.
                result_.status = ImportRun::Stopped;
                break;
            }
            const auto line = reader.next();
            if (!line) break;
            // A blank line changes no counter, but its bytes and its place in the line count are
            // still reported below.
            if (!line->trimmed().isEmpty()) {
                if (auto why = process(*line)) {
                    result_.counts[why->counter]++;
                    const RejectedLine rejected{*line, *why};
                    if (settings_.keepLines) result_.rejected.push_back(rejected);
                    if (listener_) listener_->rejected(rejected, result_.counts);
                } else {
                    result_.counts[Counter::Accepted]++;
                    if (settings_.keepLines) result_.accepted << *line;
                    if (listener_) listener_->accepted(*line, result_.counts);
                }
            }
            result_.bytesRead = reader.consumed();
            ++done;
            if (listener_) listener_->lineDone(done);
            if (progress) progress->done(done);
            // Checked only after a line is finished, so a batch boundary does not split the
            // statements of one line.
            if (uncommitted_ >= kBatch) commit();
        }
        commit();
    } catch (const db::DbError& e) {
        result_.status = ImportRun::DatabaseError;
        result_.error = e.message();
        // What the earlier lines stored stays stored.
        try {
            // If the error came before a commit was complete, tr_ is still set and this tries to
            // save the work in it. A second failure is swallowed, so the caller sees the first
            // message.
            commit();
        } catch (const db::DbError&) {
            tr_.reset();
        }
    }
    return std::move(result_);
}

// The first character of the text that Windows-1254 lacks, as "U+XXXX".
QString foreignCharacter(const QString& line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (cp1254::canEncode(QString(line[i]))) continue;
        char32_t code = line[i].unicode();
        // A character beyond U+FFFF takes two QChars, which must be joined before printing: D83D
        // DE00 gives U+1F600. Shorter codes are padded, so 101 becomes U+0101.
        if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(line[i], line[i + 1]);
        return QStringLiteral("U+") + QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
    return {};
}

std::optional<Rejection> Run::process(const QString& line) {
    // The database holds Windows-1254 text: a line with a character outside it is
    // no terminal's line.
    if (!cp1254::canEncode(line))
        return Rejection{QStringLiteral("Geçersiz Karakter"), foreignCharacter(line), Counter::UndefinedCard};
    const TransferLine f = cutLine(line, profile_);
    const std::optional<int> t = passMinute(f.timeText);
    // The time is checked before the date, so a line with both wrong is reported and counted once,
    // for its time.
    if (!t) return Rejection{QStringLiteral("Geçersiz Saat"), f.timeText, Counter::InvalidDateTime};
    const std::optional<QDate> d = passDate(f.dateText);
    if (!d) return Rejection{QStringLiteral("Geçersiz Tarih"), f.dateText, Counter::InvalidDateTime};

    const Person* person = nullptr;
    const SpecialCard* card = nullptr;
    // A blank card number is not looked up, so it cannot match a row whose own number is blank.
    if (!f.card.trimmed().isEmpty()) {
        const QString key = cardKey(f.card);
        auto p = persons_.constFind(key);
        // A number found among the persons is not looked up among the special cards, so the person
        // wins when both have it.
        if (p != persons_.constEnd()) person = &*p;
        else if (auto c = cards_.constFind(key); c != cards_.constEnd()) card = &*c;
    }
    if (!person && !card) return Rejection{QStringLiteral("Tanımsız Kart"), f.card, Counter::UndefinedCard};

    // A person without a group, or with a group number not in groups_, gets a default WorkGroup. A
    // special card leaves the group as it is and is checked against the terminal of the group
    // loaded last.
    if (person) loadedGroup_ = person->group ? groups_.value(*person->group) : WorkGroup();
    if (loadedGroup_ && !loadedGroup_->terminalCode.isEmpty() && loadedGroup_->terminalCode != f.terminal.trimmed())
        return Rejection{QStringLiteral("Geçersiz Terminal"), f.terminal, Counter::InvalidTerminal};

    // The stored text is used rather than the line's, because KeptPasses compares card texts
    // exactly and keep is given this same form.
    const QString& stored = person ? person->card : card->card;
    if (auto kept = kept_.find(transaction(), stored, *d, *t, f.terminal, f.key))
        return repeatOfKept(*kept, person, card, f);

    return person ? storePerson(*person, f, *d, *t) : storeSpecial(*card, f, *d, *t);
}

std::optional<Rejection> Run::repeatOfKept(const KeptPass& kept, const Person* person, const SpecialCard* card,
                                           const TransferLine& f) {
    if (kept.run != runStamp_) {
        // Kept by an earlier run: carry on as that run did after the pass.
        if (person) {
            // Restores the three values storePerson would have set, so a special card on the next
            // line attaches to this person although nothing is stored now.
            lastPerson_ = person->card;
            lastPersonMinute_ = kept.roundedMinute.value_or(0);
            lastNewRow_ = kept.newRow;
        } else if (card && !card->isLeaveCard()) {
            // A leave card does not clear the row here, so a pass card after it can still tag the
            // pair.
            lastNewRow_.reset();  // the pass card tagged the pair
        }
    } else if (person) {
        // With no last person, a special card on the next line is rejected by storeSpecial, which
        // records it as lost under lastRepeat_.
        lastPerson_.reset();  // a repeat within the run, as any repeat
        lastRepeat_ = person->card;
    }
    return Rejection{QStringLiteral("Kart Tekrarı"), f.timeText, Counter::Repeat};
}

std::optional<Rejection> Run::storePerson(const Person& person, const TransferLine& f, const QDate& d, int t) {
    // Dereferencing loadedGroup_ relies on process, which sets it for every person line before
    // coming here.
    const PassRules rules{settings_.keyDirection, &rounding_, &*loadedGroup_, tolerance()};
    const StoredPass stored =
        storePersonPass(transaction(), pairs_, {person.card, d, t, f.terminal, profile_.isEntryKey(f.key)}, rules);
    // This repeat is found by storePersonPass, not by the exact match in KeptPasses. Nothing is
    // kept for it, so a later run over the same line judges it again.
    if (stored.repeat) {
        lastPerson_.reset();
        lastRepeat_ = person.card;
        return Rejection{QStringLiteral("Kart Tekrarı"), f.timeText, Counter::Repeat};
    }
    lastRepeat_.reset();
    // Both minutes are kept: the one read, for recognising the line again, and the rounded one,
    // for restoring the run state. If 487 (08:07) was rounded to 480, a later run matches 487 and
    // carries on with 480.
    kept_.keep(transaction(), person.card, d, {t, f.terminal, f.key, runStamp_, stored.roundedMinute, stored.newRow});
    ++uncommitted_;
    lastPerson_ = person.card;
    lastPersonMinute_ = stored.roundedMinute;
    lastNewRow_ = stored.newRow;
    return std::nullopt;
}

std::optional<Rejection> Run::storeSpecial(const SpecialCard& card, const TransferLine& f, const QDate& d, int t) {
    // Without lastRepeat_ no person pass has come yet, so there is nobody to record the card under
    // and it is only rejected.
    if (!lastPerson_) {
        // Right after the person's repeated pass the leave or department change is lost:
        // kept for the clerk's list of days to look at.
        if (lastRepeat_) keepLostSpecialCard(db_, transaction(), *lastRepeat_, d, t, card.card);
        return Rejection{QStringLiteral("Geçersiz M. Kartı"), f.card, Counter::InvalidSpecialCard};
    }
    // lastNewRow_ goes in by address so that the processing can clear it. lastPerson_ is left
    // alone, so several special cards in a row can belong to one person.
    const SpecialContext ctx{
        *lastPerson_, lastPersonMinute_, &lastNewRow_, settings_.keyDirection, loadedGroup_ ? &*loadedGroup_ : nullptr,
        tolerance()};
    auto why = processSpecialCard(db_, transaction(), card, {d, t, f.timeText, profile_.isEntryKey(f.key)}, ctx);
    if (!why) {
        // Only an accepted card is kept; a rejected one is processed afresh when the file is
        // imported again. The two empty values are the rounded minute and the opened row, which
        // belong to person passes.
        kept_.keep(transaction(), card.card, d, {t, f.terminal, f.key, runStamp_, {}, {}});
        ++uncommitted_;
    }
    return why;
}

}  // namespace

ImportRun importTransferFile(db::Connection& db, const TransferProfile& profile, const QString& file,
                             const ImportSettings& settings, ImportListener* listener) {
    ImportRun run = Run(db, profile, settings, listener).run(file);
    db::refreshIndexStatistics(db,
                               {QStringLiteral("GIRCIK_PKNO_GTARIH"), QStringLiteral("GIRCIK_PKNO_CTARIH"),
                                QStringLiteral("AKTARILANGECIS_GECIS")},
                               run.counts[Counter::Accepted]);
    return run;
}

}  // namespace terminal
