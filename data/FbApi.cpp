#include "FbApi.h"

#include <QStringList>

namespace db {

bool DbError::hasCode(long c) const {
    for (long x : codes_)
        if (x == c) return true;
    return false;
}

bool DbError::isDuplicateKey() const { return hasCode(isc_unique_key_violation) || hasCode(isc_no_dup); }

namespace fb {

Firebird::IMaster* master() {
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil* util() {
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

void rethrow(const Firebird::FbException& e, const QString& context) {
    char buf[2048];
    util()->formatStatus(buf, sizeof buf, e.getStatus());
    std::vector<long> codes;
    // The status vector: isc_arg_gds, code, args..., isc_arg_end. Collect every gds code.
    const intptr_t* v = e.getStatus()->getErrors();
    while (v && *v != isc_arg_end) {
        const intptr_t kind = v[0];
        if (kind == isc_arg_gds) codes.push_back(long(v[1]));
        v += (kind == isc_arg_cstring) ? 3 : 2;
    }
    QString message = QString::fromUtf8(buf).trimmed();
    if (!context.isEmpty()) message = context + QStringLiteral(": ") + message;
    throw DbError(message, std::move(codes));
}

}  // namespace fb
}  // namespace db
