/*
 * Builds a dialog whose text is read from disk once, in the constructor, so later changes to the
 * file do not appear in an open window. The editor command is also taken from the settings at that
 * time and kept with the path, and the button's click passes both to the desktop.
 */
#include "TextViewer.h"

#include "Desktop.h"
#include "FileError.h"

#include "app/core/Cp1254.h"
#include "app/core/Home.h"
#include "app/core/Settings.h"
#include "app/ui/widgets/Form.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TextViewer::TextViewer(const Home& home, const QString& file, QWidget* parent)
    : QDialog(parent), editor_(Settings(home).editor()), file_(file) {
    setObjectName(QStringLiteral("TextViewer"));
    setWindowTitle(QFileInfo(file).fileName());
    text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("text"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The whole file is decoded before each CRLF pair becomes one "\n". A file that cannot be
    // opened leaves the box empty, while the editor button still works on its path.
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        text->setPlainText(cp1254::decode(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    editorButton = new QPushButton(QStringLiteral("Düzenleyicide &Aç"), this);
    editorButton->setObjectName(QStringLiteral("editorButton"));
    closeButton = form::closeButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(editorButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    resize(760, 520);
    connect(editorButton, &QPushButton::clicked, this, &TextViewer::openInEditor);
}

void TextViewer::openInEditor() {
    Desktop& d = Desktop::current();
    // An editor setting that is empty or only spaces means the default program. The path goes to a
    // named editor as one list element, apart from the command.
    const bool started = editor_.trimmed().isEmpty() ? d.openWithDefault(file_) : d.startProgram(editor_, {file_});
    if (!started) showFileError(this, file_, QStringLiteral("Dosya bir düzenleyicide açılamadı."));
}
