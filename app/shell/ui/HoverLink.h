#pragma once
// A link label that changes its look while the mouse is over it and opens its
// address with the desktop's default program when clicked.

#include <QColor>
#include <QLabel>

class HoverLink : public QLabel {
    Q_OBJECT
public:
    struct Look {
        QColor color;
        bool bold = false;
        bool underline = false;
    };

    HoverLink(const QString& text, QString address, Look normal, Look hover, QWidget* parent = nullptr);
    const QString& address() const { return address_; }

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void apply(const Look& look);

    QString address_;
    Look normal_, hover_;
};
