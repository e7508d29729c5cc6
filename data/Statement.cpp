/*
 * Runs one prepared Firebird statement and moves values between the program and the engine's
 * message buffers. The constructor prepares the text and records where each parameter and column
 * lies; bind then writes the parameters into the input buffer, the engine fills the output buffer,
 * and decode turns that into a Row with values of its own. A Cursor repeats fetch and decode
 * through the statement's single output buffer, so the statement and the transaction must outlive
 * it. Engine failures leave as DbError through fb::call.
 */
#include "Statement.h"

#include "FbApi.h"
#include "Transaction.h"

#include <QTime>

#include <array>
#include <cmath>
#include <cstring>

using namespace Firebird;

namespace db {

namespace {

// In dialect 1 the SQL type DATE carries a time of day too, which is why plain dates travel as
// SQL_TIMESTAMP here.
constexpr unsigned kDialect = 1;
constexpr unsigned kCharSetOctets = 1;
constexpr unsigned kCharSetUtf8 = 4;
// Text parameters are sent as VARCHAR of this many bytes at least; the engine
// converts them to the column's type and refuses values that do not fit.
constexpr unsigned kTextParameterBytes = 8192;
// ISC dates count days from 17 November 1858 (Julian day 2400001).
constexpr qint64 kIscDateJulianDay = 2400001;

// T fixes how many bytes are written, so callers name it where the argument's own type is wider,
// such as an int stored as a short.
template <class T> void put(std::vector<unsigned char>& buf, unsigned offset, const T& v) {
    std::memcpy(&buf[offset], &v, sizeof v);
}
template <class T> T get(const std::vector<unsigned char>& buf, unsigned offset) {
    T v;
    std::memcpy(&v, &buf[offset], sizeof v);
    return v;
}

// Powers of ten for the scales of NUMERIC and DECIMAL columns (at most 18 digits).
constexpr std::array<double, 19> kPowersOfTen = [] {
    std::array<double, 19> p{};
    double x = 1;
    for (double& v : p) {
        v = x;
        x *= 10;
    }
    return p;
}();
double powerOfTen(int exponent) {
    if (exponent >= 0 && exponent < int(kPowersOfTen.size())) return kPowersOfTen[size_t(exponent)];
    return std::pow(10.0, exponent);
}

[[noreturn]] void refuseParameter(size_t i, const char* what, const Value& v) {
    throw DbError(
        QStringLiteral("%1. parametre %2 değil: \"%3\"").arg(i + 1).arg(QString::fromUtf8(what), v.toString()));
}

// 1 January 2000 is Julian day 2451545 and is stored as 51544.
ISC_DATE toIscDate(const QDate& d) { return ISC_DATE(d.toJulianDay() - kIscDateJulianDay); }
QDate fromIscDate(ISC_DATE d) { return QDate::fromJulianDay(qint64(d) + kIscDateJulianDay); }
// ISC times count ten-thousandths of a second: 08:30:00 is 30600000 ms and becomes 306000000. The
// way back drops what is finer than a millisecond.
ISC_TIME toIscTime(const QTime& t) { return ISC_TIME(qint64(t.msecsSinceStartOfDay()) * 10); }
QTime fromIscTime(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(int(t / 10)); }

}  // namespace

// Lookup ignores case because the constructor stores the aliases in upper case. An unknown name
// throws, so a misspelt column cannot pass for a null.
const Value& Row::operator[](const QString& name) const {
    if (names_) {
        auto it = names_->constFind(name.toUpper());
        if (it != names_->constEnd()) return values_[size_t(*it)];
    }
    throw DbError(QStringLiteral("Sonuçta böyle bir sütun yok: %1").arg(name));
}

Statement::Statement(IAttachment* att, const QString& sql, Transaction* tr) : att_(att), sql_(sql) {
    const QByteArray text = sql.toUtf8();
    // Declared outside the call so that it lasts through the whole preparation and ends with the
    // constructor; the prepared statement stays usable in other transactions.
    std::optional<Transaction> own;
    if (!tr) tr = &own.emplace(att, Transaction::ReadOnly);
    fb::call(
        [&](ThrowStatusWrapper* st) {
            stmt_.reset(
                att_->prepare(st, tr->handle(), 0, text.constData(), kDialect, IStatement::PREPARE_PREFETCH_METADATA));
            statementType_ = stmt_->getType(st);

            // Input: text parameters widened so that any length reaches the engine's own check.
            fb::Ref<IMessageMetadata> prepared(stmt_->getInputMetadata(st));
            fb::Ref<IMetadataBuilder> builder(prepared->getBuilder(st));
            for (unsigned i = 0, n = prepared->getCount(st); i < n; ++i) {
                const unsigned type = prepared->getType(st, i);
                if (type == SQL_TEXT || type == SQL_VARYING || type == SQL_NULL) {
                    builder->setType(st, i, SQL_VARYING);
                    // SQL_NULL is the type of a parameter that is only tested for null, so it has
                    // no character set to keep. Other text is declared UTF-8, the encoding bind
                    // writes, and OCTETS stays as it is so that bytes are not converted.
                    const unsigned cs = type == SQL_NULL ? kCharSetUtf8 : prepared->getCharSet(st, i);
                    builder->setCharSet(st, i, cs == kCharSetOctets ? kCharSetOctets : kCharSetUtf8);
                    builder->setLength(st, i, std::max(prepared->getLength(st, i), kTextParameterBytes));
                }
            }
            // The wider lengths move the parameters that follow, so the offsets in in_ must be
            // read from this rebuilt description and not from prepared.
            inMeta_.reset(builder->getMetadata(st));
            outMeta_.reset(stmt_->getOutputMetadata(st));

            auto fields = [&](IMessageMetadata* m, std::vector<Field>& v) {
                for (unsigned i = 0, n = m->getCount(st); i < n; ++i)
                    v.push_back({m->getType(st, i), unsigned(m->getSubType(st, i)), m->getLength(st, i),
                                 m->getOffset(st, i), m->getNullOffset(st, i), m->getCharSet(st, i),
                                 m->getScale(st, i)});
            };
            fields(inMeta_.get(), in_);
            fields(outMeta_.get(), out_);
            inBuf_.assign(inMeta_->getMessageLength(st), 0);
            outBuf_.assign(outMeta_->getMessageLength(st), 0);
            // Shared with every row, so a row can still find its columns by name after the
            // statement is gone.
            names_ = std::make_shared<QHash<QString, int>>();
            for (unsigned i = 0; i < out_.size(); ++i) {
                const QString alias = QString::fromUtf8(outMeta_->getAlias(st, i)).trimmed().toUpper();
                columnNames_.push_back(alias);
                // When two columns have one alias, the first keeps the name; the later one still
                // takes its place in the row.
                if (!names_->contains(alias)) names_->insert(alias, int(i));
            }
        },
        sql_);
}

Statement::~Statement() = default;

// Fills the input buffer for one execution, setting every parameter's null flag anew so that no
// value of an earlier execution counts. A blob is created here, inside tr, so the statement must
// then run in the same transaction.
void Statement::bind(Transaction& tr, const Params& params) {
    if (params.size() != in_.size())
        throw DbError(
            QStringLiteral("Parametre sayısı uyuşmuyor (%1 / %2): %3").arg(params.size()).arg(in_.size()).arg(sql_));
    for (size_t i = 0; i < in_.size(); ++i) {
        const Field& f = in_[i];
        const Value& v = params[i];
        put<short>(inBuf_, f.nullOffset, v.isNull() ? -1 : 0);
        if (v.isNull()) continue;
        // Text is accepted when it reads as a number in the C locale: 12.5 passes, 12,5 is
        // refused. Dates and bytes are refused as well.
        auto number = [&]() -> double {
            if (const double* d = v.ifDouble()) return *d;
            if (const std::int64_t* n = v.ifInteger()) return double(*n);
            if (v.isText()) {
                bool ok = false;
                const double d = v.toString().trimmed().toDouble(&ok);
                if (ok) return d;
            }
            refuseParameter(i, "bir sayı", v);
        };
        // The wall-clock date and time of the value; a date is its midnight.
        auto dateTime = [&]() -> std::pair<QDate, QTime> {
            if (v.isDate()) return {v.toDate(), QTime(0, 0)};
            const QDateTime dt = v.toDateTime();
            if (!dt.isValid() || v.isNumber()) refuseParameter(i, "bir tarih (gg.aa.yyyy)", v);
            return {dt.date(), dt.time()};
        };
        switch (f.type) {
        // A VARCHAR in the message is a two-byte length followed by the bytes, hence the offset
        // plus 2.
        case SQL_VARYING: {
            // Text goes straight from the string into the message, bytes as they are.
            char* out = reinterpret_cast<char*>(&inBuf_[f.offset + 2]);
            qsizetype n = 0;
            if (const QString* text = v.ifText()) {
                // requiredSpace is the worst case. When that fits, the encoder writes directly
                // into the message; otherwise it writes to scratch_ and the real size decides:
                // 5000 ASCII letters are estimated at 15000 bytes or more but take 5000, which fit
                // in 8192.
                if (utf8_.requiredSpace(text->size()) <= qsizetype(f.length)) {
                    n = utf8_.appendToBuffer(out, *text) - out;
                } else {
                    scratch_.resize(size_t(utf8_.requiredSpace(text->size())));
                    n = utf8_.appendToBuffer(scratch_.data(), *text) - scratch_.data();
                    if (n <= qsizetype(f.length)) std::memcpy(out, scratch_.data(), size_t(n));
                }
            } else {
                const QByteArray bytes = v.ifBytes() ? *v.ifBytes() : v.toString().toUtf8();
                n = bytes.size();
                if (n <= qsizetype(f.length)) std::memcpy(out, bytes.constData(), size_t(n));
            }
            if (n > qsizetype(f.length))
                throw DbError(QStringLiteral("%1. parametre çok uzun (%2 bayt)").arg(i + 1).arg(n));
            put<unsigned short>(inBuf_, f.offset, (unsigned short)n);
            break;
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            // Integers are stored exactly; other numbers rounded to the column's scale.
            ISC_INT64 scaled;
            // The integer path stays out of double, which cannot hold every whole number above 2
            // to the power 53. With scale -2 the integer 15 is stored as 1500, while 12.346
            // becomes 1234.6 and is rounded to 1235.
            const std::int64_t* integer = v.ifInteger();
            if (integer && f.scale == 0) scaled = *integer;
            else if (integer && f.scale < 0 && -f.scale < 19)
                scaled = *integer * ISC_INT64(kPowersOfTen[size_t(-f.scale)]);
            else scaled = ISC_INT64(std::round(number() * powerOfTen(-f.scale)));
            if (f.type == SQL_SHORT) put<short>(inBuf_, f.offset, short(scaled));
            else if (f.type == SQL_LONG) put<ISC_LONG>(inBuf_, f.offset, ISC_LONG(scaled));
            else put<ISC_INT64>(inBuf_, f.offset, scaled);
            break;
        }
        case SQL_FLOAT: put<float>(inBuf_, f.offset, float(number())); break;
        case SQL_DOUBLE:
        case SQL_D_FLOAT: put<double>(inBuf_, f.offset, number()); break;
        case SQL_TIMESTAMP: {
            const auto [date, time] = dateTime();
            put<ISC_TIMESTAMP>(inBuf_, f.offset, ISC_TIMESTAMP{toIscDate(date), toIscTime(time)});
            break;
        }
        case SQL_TYPE_DATE: put<ISC_DATE>(inBuf_, f.offset, toIscDate(dateTime().first)); break;
        case SQL_TYPE_TIME: {
            // Times are given as text in the form decode returns; 08:30 without seconds is
            // refused.
            const QTime t = QTime::fromString(v.toString(), QStringLiteral("hh:mm:ss"));
            if (!t.isValid()) refuseParameter(i, "bir saat", v);
            put<ISC_TIME>(inBuf_, f.offset, toIscTime(t));
            break;
        }
        case SQL_BOOLEAN: put<FB_BOOLEAN>(inBuf_, f.offset, v.toInt() ? FB_TRUE : FB_FALSE); break;
        case SQL_BLOB: {
            const QByteArray bytes = v.toBytes();
            ISC_QUAD id{};
            fb::call([&](ThrowStatusWrapper* st) {
                // The message carries just the blob's id, so the content is written and the blob
                // closed before the id goes in. 70000 bytes go as segments of 32768, 32768 and
                // 4464; an empty value makes an empty blob, not a null.
                fb::Ref<IBlob> blob(att_->createBlob(st, tr.handle(), &id, 0, nullptr));
                for (qsizetype pos = 0; pos < bytes.size(); pos += 32768) {
                    const unsigned n = unsigned(std::min<qsizetype>(32768, bytes.size() - pos));
                    blob->putSegment(st, n, bytes.constData() + pos);
                }
                blob->close(st);
                blob.freed();
            });
            put<ISC_QUAD>(inBuf_, f.offset, id);
            break;
        }
        default: throw DbError(QStringLiteral("Desteklenmeyen parametre türü %1: %2").arg(f.type).arg(sql_));
        }
    }
}

// Copies the row that the last fetch left in outBuf_, so the Row survives the next fetch. Each
// column adds exactly one value, empty ones included, because names_ finds a value by its
// position. currentTr_ must already be the row's transaction, for its blobs.
Row Statement::decode() {
    std::vector<Value> values;
    values.reserve(out_.size());
    for (const Field& f : out_) {
        if (get<short>(outBuf_, f.nullOffset) != 0) {
            values.emplace_back();
            continue;
        }
        auto scaled = [&](double raw) -> Value {
            if (f.scale < 0) return Value(raw / powerOfTen(-f.scale));
            return Value(std::int64_t(raw));
        };
        switch (f.type) {
        case SQL_VARYING: {
            const auto n = get<unsigned short>(outBuf_, f.offset);
            const char* p = reinterpret_cast<const char*>(&outBuf_[f.offset + 2]);
            values.emplace_back(f.charSet == kCharSetOctets ? Value(QByteArray(p, n)) : Value(QString::fromUtf8(p, n)));
            break;
        }
        case SQL_TEXT: {
            const char* p = reinterpret_cast<const char*>(&outBuf_[f.offset]);
            // Bytes keep their full length: a trailing 0x20 may be data here, not padding.
            if (f.charSet == kCharSetOctets) {
                values.emplace_back(QByteArray(p, f.length));
                break;
            }
            int n = int(f.length);
            while (n > 0 && p[n - 1] == ' ') --n;  // CHAR values come padded with blanks
            values.emplace_back(QString::fromUtf8(p, n));
            break;
        }
        case SQL_SHORT:
            if (f.scale < 0) values.push_back(scaled(get<short>(outBuf_, f.offset)));
            else values.emplace_back(int(get<short>(outBuf_, f.offset)));
            break;
        case SQL_LONG:
            if (f.scale < 0) values.push_back(scaled(get<ISC_LONG>(outBuf_, f.offset)));
            else values.emplace_back(int(get<ISC_LONG>(outBuf_, f.offset)));
            break;
        case SQL_INT64:
            if (f.scale < 0) values.push_back(scaled(double(get<ISC_INT64>(outBuf_, f.offset))));
            else values.emplace_back(std::int64_t(get<ISC_INT64>(outBuf_, f.offset)));
            break;
        case SQL_FLOAT: values.emplace_back(double(get<float>(outBuf_, f.offset))); break;
        case SQL_DOUBLE:
        case SQL_D_FLOAT: values.emplace_back(get<double>(outBuf_, f.offset)); break;
        case SQL_TIMESTAMP: {
            // The date columns hold midnight: they read as dates. Other values are wall
            // clock times without a zone, kept as such (in Qt::UTC: no time-zone lookup,
            // no hour lost in a daylight-saving change).
            const auto ts = get<ISC_TIMESTAMP>(outBuf_, f.offset);
            if (ts.timestamp_time == 0) values.emplace_back(fromIscDate(ts.timestamp_date));
            else
                values.emplace_back(QDateTime(fromIscDate(ts.timestamp_date), fromIscTime(ts.timestamp_time), Qt::UTC));
            break;
        }
        case SQL_TYPE_DATE: values.emplace_back(fromIscDate(get<ISC_DATE>(outBuf_, f.offset))); break;
        case SQL_TYPE_TIME:
            values.emplace_back(fromIscTime(get<ISC_TIME>(outBuf_, f.offset)).toString(QStringLiteral("hh:mm:ss")));
            break;
        case SQL_BOOLEAN: values.emplace_back(int(get<FB_BOOLEAN>(outBuf_, f.offset) ? 1 : 0)); break;
        case SQL_BLOB: {
            ISC_QUAD id = get<ISC_QUAD>(outBuf_, f.offset);
            QByteArray bytes;
            // Blobs are read inside the transaction the row came from.
            fb::call([&](ThrowStatusWrapper* st) {
                fb::Ref<IBlob> blob(att_->openBlob(st, currentTr_, &id, 0, nullptr));
                char chunk[32768];
                unsigned got = 0;
                for (;;) {
                    // RESULT_SEGMENT means that the segment is longer than the chunk and its rest
                    // comes with the next call, so the bytes got count in both cases. Any other
                    // result ends the reading.
                    const int r = blob->getSegment(st, sizeof chunk, chunk, &got);
                    if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) bytes.append(chunk, got);
                    else break;
                }
                blob->close(st);
                blob.freed();
            });
            values.emplace_back(f.subType == 1 ? Value(QString::fromUtf8(bytes)) : Value(bytes));
            break;
        }
        // A type not handled here reads as empty, where bind would throw; the value keeps later
        // columns in place.
        default: values.emplace_back(); break;
        }
    }
    return Row(names_, std::move(values));
}

void Statement::execute(Transaction& tr, const Params& params) {
    bind(tr, params);
    currentTr_ = tr.handle();
    fb::call(
        [&](ThrowStatusWrapper* st) {
            // A select is opened and closed again without fetching a row; its rows are read
            // through open.
            if (statementType_ == isc_info_sql_stmt_select) {
                fb::Ref<IResultSet> rs(
                    stmt_->openCursor(st, tr.handle(), inMeta_.get(), inBuf_.data(), outMeta_.get(), 0));
                rs->close(st);
                rs.freed();
                return;
            }
            // A statement other than a select can return columns, as with a returning clause; the
            // engine then writes them to outBuf_, and otherwise gets null for both.
            const bool out = !out_.empty();
            stmt_->execute(st, tr.handle(), inMeta_.get(), inBuf_.data(), out ? outMeta_.get() : nullptr,
                           out ? outBuf_.data() : nullptr);
        },
        sql_);
}

long Statement::executeCounted(Transaction& tr, const Params& params) {
    execute(tr, params);
    if (statementType_ == isc_info_sql_stmt_select) return 0;
    return fb::call([&](ThrowStatusWrapper* st) { return long(stmt_->getAffectedRecords(st)); }, sql_);
}

Cursor Statement::open(Transaction& tr, const Params& params) {
    bind(tr, params);
    currentTr_ = tr.handle();
    fb::Ref<IResultSet> rs(fb::call(
        [&](ThrowStatusWrapper* st) {
            return stmt_->openCursor(st, tr.handle(), inMeta_.get(), inBuf_.data(), outMeta_.get(), 0);
        },
        sql_));
    return Cursor(*this, tr, std::move(rs));
}

std::vector<Row> Statement::selectAll(Transaction& tr, const Params& params) {
    std::vector<Row> rows;
    Cursor c = open(tr, params);
    while (c.next()) rows.push_back(c.row());
    return rows;
}

std::optional<Row> Statement::selectOne(Transaction& tr, const Params& params) {
    Cursor c = open(tr, params);
    if (!c.next()) return std::nullopt;
    // The cursor may still have rows here; its destructor closes the result set, so they are not
    // fetched.
    return c.row();
}

QString Statement::plan() {
    return fb::call([&](ThrowStatusWrapper* st) {
        const char* p = stmt_->getPlan(st, false);
        return QString::fromUtf8(p ? p : "").trimmed();
    });
}

// After the last row the result set is closed at once and rs_ emptied, so further calls return
// false without reaching the engine; row_ keeps the last row read.
bool Cursor::next() {
    if (!rs_) return false;
    const bool more = fb::call(
        [&](ThrowStatusWrapper* st) { return rs_->fetchNext(st, s_->outBuf_.data()) == IStatus::RESULT_OK; }, s_->sql_);
    if (!more) {
        fb::call([&](ThrowStatusWrapper* st) { rs_->close(st); });
        rs_.freed();
        return false;
    }
    // Another use of the statement may have set another transaction since the cursor was opened,
    // and decode opens blobs in currentTr_.
    s_->currentTr_ = tr_->handle();
    row_ = s_->decode();
    return true;
}

// A cursor left before its end closes here. An exception leaving a destructor would end the
// program, so a DbError from the close stops here.
Cursor::~Cursor() {
    if (!rs_) return;
    try {
        fb::call([&](ThrowStatusWrapper* st) { rs_->close(st); });
        rs_.freed();
    } catch (const DbError&) {
        // The attachment is gone; the reference frees the interface.
    }
}

}  // namespace db
