#pragma once
// The template designer (F10 in the preview): the template's text in an editor,
// the pages it prints beside it, refreshed shortly after every change, and a save
// button. Closing with unsaved changes asks first. Its help (F1) is the guide to
// the template format, README beside the templates.

#include "reports/DataSet.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace report {
class PageView;
}

class ReportDesigner : public QDialog {
    Q_OBJECT
public:
    ReportDesigner(const QString& templateFile, const report::DataSets& data, QWidget* parent = nullptr);

    // False when the template could not be read (the message was shown).
    bool loaded() const { return loaded_; }
    // True once the template was written.
    bool saved() const { return saved_; }
    bool modified() const;

    QPlainTextEdit* editor;
    report::PageView* pageView;
    QLabel* messageLabel;
    QPushButton* saveButton;
    QPushButton* closeButton;

public slots:
    // Lays the editor's text out on pages; a fault is shown under the editor and
    // the last good pages stay in view.
    void refreshPreview();
    bool saveButtonClick();
    // F1: the template guide.
    void helpKey();
    void reject() override;

private:
    bool mayClose();

    QString file_;
    report::DataSets data_;
    QTimer* refresh_;
    bool loaded_ = false;
    bool saved_ = false;
};
