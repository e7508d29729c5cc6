#pragma once
// "Personel Çalışma Süresi Hesaplama": writes the seniority list Temp/Kıdem.txt up
// to the chosen day and shows it in the program's text window.

#include <QDialog>

#include <functional>

class DateEdit;
class QProgressBar;
class QPushButton;
class Session;

class TPerKidemF : public QDialog {
    Q_OBJECT
public:
    explicit TPerKidemF(Session& session, QWidget* parent = nullptr);

    DateEdit* dayEdit;
    QPushButton* computeButton;
    QProgressBar* progressBar;

    // The text window; by default shown modally. Tests replace it.
    void setShowFile(std::function<void(const QString& file)> show) { showFile_ = std::move(show); }

private:
    void compute();

    Session& session_;
    std::function<void(const QString&)> showFile_;
};
