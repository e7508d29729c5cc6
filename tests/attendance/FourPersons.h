#pragma once
// The four persons the chooser tests search and order: card texts with and without
// leading zeros, Turkish letters, hire dates far apart.

#include "data/Connection.h"

#include <QDate>

inline void insertFourPersons(db::Connection& db) {
    struct P {
        int ps;
        const char* card;
        const char* name;
        const char* surname;
        QDate hired;
    } persons[] = {
        {12, "00012", "Ayşe", "Yılmaz", QDate(2019, 5, 1)},
        {3, "3", "Mehmet", "Kaya", QDate(2015, 1, 2)},
        {250, "250", "Ayhan", "Demir", QDate(2021, 9, 15)},
        {40, "40", "Zeynep", "Arslan", QDate(2010, 3, 3)},
    };
    for (const P& p : persons)
        db.execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, IGTARIH) values (?, ?, ?, ?, ?)"),
                   {p.ps, p.card, QString::fromUtf8(p.name), QString::fromUtf8(p.surname), p.hired});
}
