/*
 * Opens or creates a Firebird database and runs SQL on the attachment it gets. The connection
 * string decides between a server and the engine of this process, and with it the provider, the
 * file checks and the claim on a local file. Statements are prepared once per SQL text and kept
 * until the schema changes or the connection ends. The one-call helpers each begin a transaction,
 * run such a statement in it and commit if it changes data. Statements go before the attachment,
 * and the attachment before the claim.
 */
#include "Connection.h"

#include "FbApi.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Firebird;

namespace db {

namespace {

constexpr unsigned kDialect = 1;

// "host:path" and "host/port:path" name a server; a single letter before the colon
// is a drive letter of a local path.
bool looksLikeHostPrefix(const QString& s) {
    // At least two characters must precede the colon and one must follow it: "srv:/d/a.fdb" and
    // "srv/3051:/d/a.fdb" match, "C:\a.fdb" does not. An absolute path such as "/d/a:b.fdb" fails
    // at its leading slash.
    static const QRegularExpression re(QStringLiteral("^[^/\\\\:]{2,}(/[0-9A-Za-z_]+)?:."));
    return re.match(s).hasMatch();
}

QByteArray dpb(const ConnectionParams& p, bool remote) {
    return fb::call([&](ThrowStatusWrapper* st) {
        fb::Ref<IXpbBuilder> b(fb::util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0));
        b->insertString(st, isc_dpb_user_name, p.user.toUtf8().constData());
        if (!p.password.isEmpty()) b->insertString(st, isc_dpb_password, p.password.toUtf8().constData());
        // Text is exchanged as UTF-8 whatever the database's own character set; Firebird converts
        // between the two.
        b->insertString(st, isc_dpb_lc_ctype, "UTF8");
        b->insertInt(st, isc_dpb_sql_dialect, kDialect);
        // A file path is opened by the engine inside this process, never by a server.
        b->insertString(st, isc_dpb_config, remote ? "Providers=Remote" : "Providers=Engine12");
        return fb::bufferOf(st, b.get());
    });
}

}  // namespace

bool isRemote(const QString& s) {
    return s.startsWith(QStringLiteral("inet://"), Qt::CaseInsensitive) ||
           s.startsWith(QStringLiteral("inet4://"), Qt::CaseInsensitive) ||
           s.startsWith(QStringLiteral("inet6://"), Qt::CaseInsensitive) || looksLikeHostPrefix(s);
}

Connection::Connection(ConnectionParams params, IAttachment* att, std::unique_ptr<fb::FileClaim> claim)
    : params_(std::move(params)), claim_(std::move(claim)), att_(att) {}

Connection::~Connection() {
    // Prepared statements belong to the attachment, so they are released while it is still open.
    statements_.clear();
    if (!att_) return;
    try {
        fb::call([&](ThrowStatusWrapper* st) { att_->detach(st); });
        // A successful detach has already released the interface; without this the reference would
        // release it a second time.
        att_.freed();
    } catch (const DbError&) {
        // The attachment is gone (a lost server); the reference frees the interface.
    }
}

std::unique_ptr<Connection> Connection::open(const ConnectionParams& params) {
    const bool remote = isRemote(params.path);
    if (params.path.trimmed().isEmpty()) throw DbError(QStringLiteral("Veri tabanı yolu boş"));
    if (!remote && !QFileInfo::exists(params.path))
        throw DbError(QStringLiteral("Veri tabanı dosyası bulunamadı: %1").arg(params.path));
    const QByteArray d = dpb(params, remote);
    const QByteArray path = params.path.toUtf8();
    // Claimed before the engine touches the file, and after the existence check, because the claim
    // creates a ".lock" file beside the path. It throws when an engine with another lock folder
    // holds the file, and is given up again if attaching fails.
    auto claim = remote ? nullptr : std::make_unique<fb::FileClaim>(params.path);
    IAttachment* att = fb::call(
        [&](ThrowStatusWrapper* st) {
            fb::Ref<IProvider> provider(fb::master()->getDispatcher());
            return provider->attachDatabase(st, path.constData(), unsigned(d.size()),
                                            reinterpret_cast<const unsigned char*>(d.constData()));
        },
        QStringLiteral("Veri tabanına bağlanılamadı (%1)").arg(params.path));
    return std::unique_ptr<Connection>(new Connection(params, att, std::move(claim)));
}

std::unique_ptr<Connection> Connection::create(const ConnectionParams& params) {
    const bool remote = isRemote(params.path);
    if (!remote && QFileInfo::exists(params.path))
        throw DbError(QStringLiteral("Veri tabanı dosyası zaten var: %1").arg(params.path));
    const QByteArray base = dpb(params, remote);
    const QByteArray d = fb::call([&](ThrowStatusWrapper* st) {
        // Starts from the parameters an ordinary open uses, so a new database gets the same user,
        // dialect and provider, and adds what matters only at creation.
        fb::Ref<IXpbBuilder> b(fb::util()->getXpbBuilder(
            st, IXpbBuilder::DPB, reinterpret_cast<const unsigned char*>(base.constData()), unsigned(base.size())));
        b->insertInt(st, isc_dpb_page_size, 8192);
        b->insertString(st, isc_dpb_set_db_charset, "WIN1254");
        return fb::bufferOf(st, b.get());
    });
    const QByteArray path = params.path.toUtf8();
    auto claim = remote ? nullptr : std::make_unique<fb::FileClaim>(params.path);
    IAttachment* att = fb::call(
        [&](ThrowStatusWrapper* st) {
            fb::Ref<IProvider> provider(fb::master()->getDispatcher());
            return provider->createDatabase(st, path.constData(), unsigned(d.size()),
                                            reinterpret_cast<const unsigned char*>(d.constData()));
        },
        QStringLiteral("Veri tabanı oluşturulamadı (%1)").arg(params.path));
    return std::unique_ptr<Connection>(new Connection(params, att, std::move(claim)));
}

QString Connection::serverVersion() {
    auto row = selectOne(QStringLiteral("select rdb$get_context('SYSTEM', 'ENGINE_VERSION') as V from rdb$database"));
    return row ? row->text("V") : QString();
}

Transaction Connection::begin(Transaction::Mode mode, int lockWaitSeconds) {
    return Transaction(att_.get(), mode, lockWaitSeconds);
}

// The key is the exact text, so a different space or letter case prepares another statement. The
// reference stays valid while other statements are added, but not after clearStatements() or
// drop(). Callers with the same text share one statement.
Statement& Connection::statement(const QString& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) return **it;
    auto s = std::make_shared<Statement>(att_.get(), sql);
    statements_.insert(sql, s);
    return *s;
}

void Connection::clearStatements() { statements_.clear(); }

void Connection::execute(const QString& sql, const Params& params) {
    Transaction tr = begin();
    statement(sql).execute(tr, params);
    tr.commit();
}

// The count reaches the caller only once the commit has succeeded.
long Connection::executeCounted(const QString& sql, const Params& params) {
    Transaction tr = begin();
    const long n = statement(sql).executeCounted(tr, params);
    tr.commit();
    return n;
}

std::vector<Row> Connection::select(const QString& sql, const Params& params) {
    Transaction tr = begin(Transaction::ReadOnly);
    return statement(sql).selectAll(tr, params);
}

std::optional<Row> Connection::selectOne(const QString& sql, const Params& params) {
    Transaction tr = begin(Transaction::ReadOnly);
    return statement(sql).selectOne(tr, params);
}

// The number is not reserved: two callers may get the same one before either inserts its row.
int Connection::nextCode(const char* table, const char* column) {
    Transaction tr = begin(Transaction::ReadOnly);
    return nextCode(tr, table, column);
}

// Reading in the caller's transaction also counts rows it has inserted but not yet committed.
int Connection::nextCode(Transaction& tr, const char* table, const char* column) {
    const QString sql = QStringLiteral("select max(%1) as M from %2").arg(QLatin1String(column), QLatin1String(table));
    auto row = statement(sql).selectOne(tr);
    // max() over an empty table still gives one row, holding null, which counts as 0 and yields 1;
    // a highest code of 41 yields 42.
    return (row ? row->at(0).toInt() : 0) + 1;
}

void Connection::drop() {
    statements_.clear();
    // If this throws, the attachment and the claim are kept and only the prepared statements are
    // lost.
    fb::call([&](ThrowStatusWrapper* st) { att_->dropDatabase(st); });
    att_.freed();
    if (claim_) {
        // The claim's descriptor is closed before its file is removed. A server database has no
        // claim, so nothing is deleted here.
        claim_.reset();
        QFile::remove(params_.path + QStringLiteral(".lock"));
    }
}

}  // namespace db
