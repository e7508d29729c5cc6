/*
 * Hashes and checks login passwords with libsodium. The stored text carries its own salt and cost
 * settings, so verify() needs nothing else, and hashing one password twice gives different texts.
 */
#include "PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace PasswordHash {

namespace {
void init() {
    // Runs once per process; sodium_init() returns 1 when the library is already set up, which
    // also counts as success.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium could not be initialised");
}
}  // namespace

QString hash(const QString& password) {
    init();
    const QByteArray p = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, p.constData(), quint64(p.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool verify(const QString& storedHash, const QString& password) {
    init();
    const QByteArray h = storedHash.toLatin1();
    // crypto_pwhash_STRBYTES counts the closing zero, so a valid hash is shorter.
    if (h.isEmpty() || h.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray p = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), p.constData(), quint64(p.size())) == 0;
}

}  // namespace PasswordHash
