#pragma once
// The buttons of a definition window and its two modes. Browsing: the grid is in use,
// "K&aydet" is off, and the buttons that act on rows are on only when there are rows.
// Entering: "&Yeni Ekle" reads "İptal", "K&aydet" is on, the grid is off and, as a
// rule, so are the buttons that act on rows. Pressing "İptal" goes back to browsing.
//
// The window connects its handlers to the buttons' clicked() signals, clears its boxes
// on entering() and reloads on cancelled(); its reload ends with browse().

#include <QList>
#include <QObject>
#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

class DefinitionActions : public QObject {
    Q_OBJECT
public:
    enum Button { DeleteAll = 1, Delete = 2, Change = 4, New = 8, Save = 16, AllButtons = 31 };
    struct Options {
        int buttons = AllButtons;
        QString saveCaption = QStringLiteral("K&aydet");
        QString cancelCaption = QStringLiteral("İptal");
        // Off: the row buttons stay as they are while entering.
        bool rowButtonsOffWhileEntering = true;
        // The buttons' object names.
        struct Names {
            const char* deleteAll = "deleteAllButton";
            const char* remove = "deleteButton";
            const char* change = "changeButton";
            const char* add = "newButton";
            const char* save = "saveButton";
        };
        Names names{};
    };

    // Creates the buttons as children of parent, named as Options::names says
    // (deleteAllButton, deleteButton, changeButton, newButton and saveButton unless told).
    explicit DefinitionActions(QWidget* parent) : DefinitionActions(parent, Options()) {}
    DefinitionActions(QWidget* parent, const Options& options);

    // nullptr for a button the window does not have.
    QPushButton* deleteAllButton() const { return deleteAll_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* changeButton() const { return change_; }
    QPushButton* newButton() const { return new_; }
    QPushButton* saveButton() const { return save_; }
    // The buttons in a row: "Tü&münü Sil", "&Sil", "&Değiştir", "&Yeni Ekle", "K&aydet".
    QHBoxLayout* row() const { return row_; }

    // Controls in use only while browsing (the grid).
    void setBrowsers(QList<QWidget*> widgets) { browsers_ = std::move(widgets); }
    // The buttons this user may press; the others stay off in both modes.
    void setAllowed(int buttons);

    bool isEntering() const { return entering_; }
    // Back to browsing; the row buttons are on exactly when hasRows.
    void browse(bool hasRows);
    // Into entry mode, as "&Yeni Ekle" does (emits entering()).
    void enter();

signals:
    void entering();
    void cancelled();

private:
    void toggle();
    QList<QPushButton*> rowButtons() const;
    bool allows(const QPushButton* b) const;

    Options options_;
    QPushButton* deleteAll_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* save_ = nullptr;
    QHBoxLayout* row_;
    QList<QWidget*> browsers_;
    bool entering_ = false;
    bool hasRows_ = false;
    int allowed_ = AllButtons;
};
