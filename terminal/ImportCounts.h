#pragma once
// The six counters of an import and the lines it rejected.

#include <QString>

#include <array>

namespace terminal {

enum class Counter {
    Accepted,            // "Aktarilan Kayit Sayisi"
    UndefinedCard,       // "Tanimsiz Kart Sayisi"
    InvalidDateTime,     // "Geçersiz Tarih ve Saat"
    Repeat,              // "Tekrar Eden Kart"
    InvalidTerminal,     // "Geçersiz Terminal"
    InvalidSpecialCard,  // "Geçersiz Mazeret Karti"
};
constexpr int kCounterCount = 6;

// The counters' captions in the window, in the order above.
const std::array<QString, kCounterCount>& counterCaptions();

struct ImportCounts {
    std::array<int, kCounterCount> values{};

    int& operator[](Counter c) { return values[size_t(c)]; }
    int operator[](Counter c) const { return values[size_t(c)]; }
    int rejected() const;  // the five rejection counters together
};

struct Rejection {
    QString reason;
    QString value;  // the offending value
    Counter counter;
};

struct RejectedLine {
    QString line;  // the raw line
    Rejection why;
};

}  // namespace terminal
