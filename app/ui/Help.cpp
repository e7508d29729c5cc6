#include "Help.h"

#include "Desktop.h"
#include "FileError.h"
#include "app/core/Home.h"

#include <QFileInfo>
#include <QShortcut>
#include <QWidget>

namespace help {

QString pageFor(const Home& home, const QString& topic) {
    return home.path(QStringLiteral("Yardim/%1.html").arg(topic));
}

void show(QWidget* parent, const Home& home, const QString& topic) {
    const QString page = pageFor(home, topic);
    if (!QFileInfo::exists(page)) {
        showFileError(parent, page, QStringLiteral("Yardım sayfası bulunamadı."));
        return;
    }
    Desktop::current().openWithDefault(page);
}

void bindF1(QWidget* window, const Home& home, const QString& topic) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(f1, &QShortcut::activated, window, [window, home, topic] { show(window, home, topic); });
}

}  // namespace help
