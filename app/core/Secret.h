#pragma once
// Passwords are overwritten in memory as soon as they have been used.

#include <QByteArray>
#include <QString>

#include <cstring>

namespace secret {

// Overwrites the characters in place, in every copy that shares them (a copy held
// by an edit box is the same password), and empties s. Texts in read-only memory
// (literals) are only emptied.
inline void wipe(QString& s) {
    if (!s.isEmpty() && s.data_ptr().isMutable())
        std::memset(static_cast<void*>(const_cast<QChar*>(s.constData())), 0, size_t(s.size()) * sizeof(QChar));
    s.clear();
}
inline void wipe(QByteArray& b) {
    if (!b.isEmpty() && b.data_ptr().isMutable()) std::memset(const_cast<char*>(b.constData()), 0, size_t(b.size()));
    b.clear();
}

// Wipes the text when it goes out of scope, whatever way the scope is left.
class Wiped {
public:
    explicit Wiped(QString& s) : s_(s) {}
    ~Wiped() { wipe(s_); }
    Wiped(const Wiped&) = delete;
    Wiped& operator=(const Wiped&) = delete;

private:
    QString& s_;
};

}  // namespace secret
