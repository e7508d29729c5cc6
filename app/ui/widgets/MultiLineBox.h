#pragma once
// A multi-line text box that holds at most the width of its column. A key or a paste
// that would pass the limit is refused (a paste keeps what fits) and the text and the
// cursor stay where they were.

#include <QPlainTextEdit>

class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineBox(int maxLength, QWidget* parent = nullptr);

    int maxLength() const { return maxLength_; }

    void insertFromMimeData(const QMimeData* source) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // How many characters may replace the selection.
    int room() const;

    int maxLength_;
};
