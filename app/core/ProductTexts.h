#pragma once
// The product's fixed texts: title, addresses, the side panel's page and the
// identifier the Kestrom program expects.

#include <QString>
#include <QStringList>

namespace product {

inline const QString kTitle = QStringLiteral("Tirvela Personel Devam Kontrol Sistemi");
inline const QString kVersion = QStringLiteral("1.0");

// The side panel: the link, and the local page shown when its title is kPanelTitle.
inline const QString kWebAddress = QStringLiteral("https://www.example.com/tirvela/");
inline const QString kPanelPage = QStringLiteral("Yardim/Duyurular.html");
inline const QString kPanelTitle = QStringLiteral("Tirvela Duyurular");

// The one argument of Kestrom100/Kestrom (the "WC" button).
inline const QString kKestromId = QStringLiteral("3F6D2A91-7C4E-4B8A-9E15-0D2C6B7A41F3");

// The about window: six texts and two links.
inline const QStringList kAboutTexts = {
    kTitle,
    QStringLiteral("Sürüm ") + kVersion,
    QStringLiteral("Personel devam kontrol, puantaj ve bordro programı"),
    QStringLiteral("© Tirvela Yazılım. Tüm hakları saklıdır."),
    QStringLiteral("Veri tabanı: Firebird 3"),
    QStringLiteral("Destek ve güncellemeler için:"),
};
inline const QString kAboutWeb = kWebAddress;
inline const QString kAboutMail = QStringLiteral("destek@example.com");

}  // namespace product
