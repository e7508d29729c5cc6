#pragma once
// The help pages Yardim/<topic>.html, opened with the desktop's browser.

#include <QString>

class QWidget;
class Home;

namespace help {

QString pageFor(const Home& home, const QString& topic);
// Opens the topic's page; a missing page is reported ("Dosya Hatası").
void show(QWidget* parent, const Home& home, const QString& topic);
// F1 in the window opens the topic.
void bindF1(QWidget* window, const Home& home, const QString& topic);

}  // namespace help
