#pragma once
// The program's read-only text window: shows a text file the program wrote (in the
// Windows Turkish code page) with a button that opens it in an editor, the one of
// Tools/Editor or else the desktop's default program for it.

#include <QDialog>

class Home;
class QPlainTextEdit;
class QPushButton;

class TextViewer : public QDialog {
    Q_OBJECT
public:
    TextViewer(const Home& home, const QString& file, QWidget* parent = nullptr);

    QPlainTextEdit* text;
    QPushButton* editorButton;
    QPushButton* closeButton;

private:
    void openInEditor();

    QString editor_;
    QString file_;
};
