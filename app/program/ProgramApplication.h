#pragma once
// The program's application object: a database failure that no window caught is
// shown with the database client's message instead of ending the program.

#include <QApplication>

class ProgramApplication : public QApplication {
    Q_OBJECT
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
