#pragma once
// "Görüntü Ayarları": which of the personnel list's columns are shown.

#include <QDialog>

#include <vector>

class Home;
class QCheckBox;
class QPushButton;

class TPerScreenF : public QDialog {
    Q_OBJECT
public:
    explicit TPerScreenF(const Home& home, QWidget* parent = nullptr);

    std::vector<QCheckBox*> boxes;  // in the list's column order
    QPushButton* saveButton;
    QPushButton* allButton;
    QPushButton* cancelButton;

private:
    void save();
    const Home& home_;
};
