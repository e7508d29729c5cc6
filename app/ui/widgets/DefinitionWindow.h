#pragma once
// The list-and-details cycle every definition window shares. The cycle owns the list
// (a grid of the records, or an editable list of their names), the definition buttons
// and their entry mode, and the steps: load, show the chosen record, save, change,
// delete and delete all, each with its question, the focus on a refused box and the
// reload that shows the right row again: "&Değiştir" stays on the changed record,
// "İptal" goes back to the one shown before entering. Before a save or change every
// clock box of the window must hold a time of day. A window creates only its boxes and
// gives one binding: how its records are listed and written and how they go in and out
// of the boxes.

#include "app/core/Refusal.h"
#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/Form.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QComboBox;
class QDialog;
class QLayout;
class QWidget;
class RecordGrid;
class TableModel;

class DefinitionCycle : public QObject {
    Q_OBJECT
public:
    enum class Chooser {
        Grid,      // a grid of every record
        NameList,  // an editable list of the names; the name typed there is the record's name
    };
    struct Options {
        DefinitionActions::Options actions;
        Chooser chooser = Chooser::Grid;
        QStringList headers;                        // the grid's columns
        QString gridName = QStringLiteral("grid");  // the grid's object name
        const char* closeName = "closeButton";      // "Kapa&t" of layOutListAndDetails
        int nameLength = 0;                         // the name list: the longest name
        QString questionTitle = QStringLiteral("Uyarı");
        QString removeQuestion;
        QString removeAllQuestion;
        // The name list: the row buttons are on whenever there are records, even when
        // none is shown (no default); otherwise only while one is shown.
        bool rowButtonsWithoutShown = false;
        // "Tü&münü Sil" asks only while a record is shown.
        bool removeAllNeedsRow = false;
        // After "K&aydet" the new record is shown; otherwise the list shows its first
        // (or preferred) record as after any reload.
        bool showAdded = false;
    };

    // nullptr for the chooser the window does not have.
    RecordGrid* grid() const { return grid_; }
    QComboBox* nameList() const { return nameList_; }
    DefinitionActions* actions() const { return actions_; }

    // The list anew, its first (or preferred) record shown, browsing.
    void load();
    // The row of the record shown in the boxes; -1 when none.
    int shownRow() const;

    // The list is made first and the buttons go after the window's boxes: a window makes
    // its cycle before its boxes, so that Tab and Enter go from the list through the
    // boxes to the buttons.

    // A definition window: the grid on the left, the boxes on the right, the buttons
    // with "Kapa&t" below.
    void layOutListAndDetails(QDialog* window, QLayout* details);
    // A page: the grid above, the boxes below it, the buttons at the foot.
    void layOutPage(QWidget* page, QLayout* details);

protected:
    DefinitionCycle(QWidget* window, Options options);

    // What the binding of one record type supplies, by row.
    virtual std::vector<QStringList> read() = 0;  // the rows anew, as the list shows them
    virtual int preferredRow() const = 0;         // the row shown after a plain reload
    virtual int rowOfKey(const QString& key) const = 0;
    virtual void show(int row) = 0;
    virtual void clear() = 0;
    virtual void enter() = 0;
    virtual QString typedKey() const = 0;
    virtual QString rowKey(int row) const = 0;
    virtual bool add() = 0;  // true when the checks passed and it was written
    virtual bool change(int row) = 0;
    virtual bool mayRemove(int row) = 0;
    virtual QString removeQuestion(int row) const = 0;
    virtual void remove(int row) = 0;
    virtual QString removeAllQuestion() const = 0;
    virtual void removeAll() = 0;
    virtual void loaded() = 0;

    QWidget* window_;
    Options options_;

private:
    void reload(const QStringList& keys);
    void buttonsLast();
    bool clocksHoldTimesOfDay();
    void showChosen(int row);
    void save();
    void changeShown();
    void removeShown();
    void removeEvery();

    RecordGrid* grid_ = nullptr;
    TableModel* model_ = nullptr;
    QComboBox* nameList_ = nullptr;
    DefinitionActions* actions_;
    int rows_ = 0;
    int shown_ = -1;
    QString keyBeforeEntering_;
};

// How a window's records are listed and written (through the logic) and shown in and
// read from its boxes. The optional parts have the defaults written beside them.
template <class Record> struct DefinitionBinding {
    std::function<std::vector<Record>()> list;
    std::function<QStringList(const Record&)> columns;  // the grid's texts; the name list shows the first
    std::function<Check(const Record& typed)> add;
    std::function<Check(const Record& shown, const Record& typed)> change;
    std::function<void(const Record& shown)> remove;
    std::function<void()> removeAll;  // none: the window has no "Tü&münü Sil"

    std::function<void(const Record&)> show;
    std::function<Record()> typed;
    std::function<void()> clear;
    std::function<QWidget*(int field)> focusOf;  // the box a refusal is about

    // Finds a record again after a reload: default, the first column.
    std::function<QString(const Record&)> key;
    // Entering: default, clear() and the focus on focusOf(0).
    std::function<void()> enter;
    // The record shown after a plain reload: default, the first.
    std::function<QString()> preferredKey;
    // A refusal before the question of a delete: default, none.
    std::function<Check(const Record&)> mayRemove;
    // The question of a delete: default, Options::removeQuestion.
    std::function<QString(const Record&)> removeQuestion;
    // The question of "Tü&münü Sil": default, Options::removeAllQuestion.
    std::function<QString()> removeAllQuestion;
    // After every reload.
    std::function<void()> loaded;
};

// The records of a name list, read one by one by their names (a name gone in the
// meantime is left out).
template <class ByName> auto recordsNamed(const QStringList& names, ByName byName) {
    std::vector<typename decltype(byName(QString()))::value_type> out;
    for (const QString& name : names)
        if (auto r = byName(name)) out.push_back(std::move(*r));
    return out;
}

template <class Record> class DefinitionWindow : public DefinitionCycle {
public:
    DefinitionWindow(QWidget* window, DefinitionBinding<Record> binding, Options options)
        : DefinitionCycle(window, std::move(options)), b_(std::move(binding)) {
        if (!b_.key) b_.key = [this](const Record& r) { return b_.columns(r).value(0); };
    }

    // The record shown in the boxes; nullptr when none.
    const Record* shown() const {
        const int row = shownRow();
        return row >= 0 && row < int(rows_.size()) ? &rows_[size_t(row)] : nullptr;
    }
    const std::vector<Record>& rows() const { return rows_; }

private:
    std::vector<QStringList> read() override {
        std::vector<Record> rows;
        if (form::attempt(window_, [&] { rows = b_.list(); })) rows_ = std::move(rows);
        else rows_.clear();
        std::vector<QStringList> texts;
        texts.reserve(rows_.size());
        for (const Record& r : rows_) texts.push_back(b_.columns(r));
        return texts;
    }
    int preferredRow() const override {
        if (!b_.preferredKey) return 0;
        QString key;
        if (!form::attempt(window_, [&] { key = b_.preferredKey(); })) return 0;
        return rowOfKey(key);
    }
    int rowOfKey(const QString& key) const override {
        for (size_t i = 0; i < rows_.size(); ++i)
            if (b_.key(rows_[i]) == key) return int(i);
        return -1;
    }
    void show(int row) override { b_.show(rows_[size_t(row)]); }
    void clear() override { b_.clear(); }
    void enter() override {
        if (b_.enter) return b_.enter();
        b_.clear();
        if (QWidget* first = b_.focusOf(0)) first->setFocus();
    }
    QString typedKey() const override { return b_.key(b_.typed()); }
    QString rowKey(int row) const override { return b_.key(rows_[size_t(row)]); }
    bool add() override {
        const Record typed = b_.typed();
        return form::write(
            window_, [&] { return b_.add(typed); }, b_.focusOf);
    }
    bool change(int row) override {
        const Record before = rows_[size_t(row)];
        const Record typed = b_.typed();
        return form::write(
            window_, [&] { return b_.change(before, typed); }, b_.focusOf);
    }
    bool mayRemove(int row) override {
        if (!b_.mayRemove) return true;
        const Record r = rows_[size_t(row)];
        return form::write(
            window_, [&] { return b_.mayRemove(r); }, b_.focusOf);
    }
    QString removeQuestion(int row) const override {
        if (!b_.removeQuestion) return options_.removeQuestion;
        QString question;
        const Record r = rows_[size_t(row)];
        if (!form::attempt(window_, [&] { question = b_.removeQuestion(r); })) return {};
        return question;
    }
    void remove(int row) override {
        const Record r = rows_[size_t(row)];
        form::attempt(window_, [&] { b_.remove(r); });
    }
    QString removeAllQuestion() const override {
        if (!b_.removeAllQuestion) return options_.removeAllQuestion;
        QString question;
        if (!form::attempt(window_, [&] { question = b_.removeAllQuestion(); })) return {};
        return question;
    }
    void removeAll() override {
        form::attempt(window_, [&] { b_.removeAll(); });
    }
    void loaded() override {
        if (b_.loaded) b_.loaded();
    }

    DefinitionBinding<Record> b_;
    std::vector<Record> rows_;
};
