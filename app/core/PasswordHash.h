#pragma once
// Login passwords are kept only as salted one-way hashes (Argon2id).

#include <QString>

namespace PasswordHash {

QString hash(const QString& password);
bool verify(const QString& storedHash, const QString& password);

}  // namespace PasswordHash
