#pragma once
// The help pages Yardim/<topic>.html, shown in the program's own help window (a
// text browser over the Yardim folder, so the pages' links between each other work).

#include <QString>

class QWidget;
class QTextBrowser;
class Home;

namespace help {

QString pageFor(const Home& home, const QString& topic);
// Shows the topic's page in the help window, which stands beside parent's window
// and stays usable while that window is modal; a missing page is reported
// ("Dosya Hatası"). Returns the window's browser, or nullptr when no page was shown.
QTextBrowser* show(QWidget* parent, const Home& home, const QString& topic);
// The help window's browser while it is open, else nullptr.
QTextBrowser* browser();
// F1 in the window opens the topic.
void bindF1(QWidget* window, const Home& home, const QString& topic);

}  // namespace help
