/*
 * Ties the window's caption texts to the Counter values by position alone and adds up the
 * rejections.
 */
#include "ImportCounts.h"

namespace terminal {

const std::array<QString, kCounterCount>& counterCaptions() {
    static const std::array<QString, kCounterCount> captions{
        QStringLiteral("Aktarilan Kayit Sayisi"), QStringLiteral("Tanimsiz Kart Sayisi"),
        QStringLiteral("Geçersiz Tarih ve Saat"), QStringLiteral("Tekrar Eden Kart"),
        QStringLiteral("Geçersiz Terminal"),      QStringLiteral("Geçersiz Mazeret Karti")};
    return captions;
}

int ImportCounts::rejected() const {
    int n = 0;
    // Starts at 1 because index 0 is Counter::Accepted.
    for (int i = 1; i < kCounterCount; ++i) n += values[size_t(i)];
    return n;
}

}  // namespace terminal
