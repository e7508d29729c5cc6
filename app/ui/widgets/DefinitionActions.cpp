/*
 * Creates the chosen buttons and switches them between browsing and entering. The new button's
 * click runs toggle(), which enters or cancels, while browse() and enter() set the enabled states
 * from the mode, the last known hasRows and the allowed mask. The owner calls browse() after each
 * load, since the constructor starts with no rows.
 */
#include "DefinitionActions.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
const QString kNewCaption = QStringLiteral("&Yeni Ekle");
}

DefinitionActions::DefinitionActions(QWidget* parent, const Options& options)
    : QObject(parent), options_(options), row_(new QHBoxLayout) {
    auto make = [&](Button b, const QString& caption, const char* name) -> QPushButton* {
        // A button left out stays nullptr, so each later use checks for it.
        if (!(options_.buttons & b)) return nullptr;
        auto* button = new QPushButton(caption, parent);
        button->setObjectName(QLatin1String(name));
        // Otherwise Enter in a box of a dialog could press one of these buttons.
        button->setAutoDefault(false);
        row_->addWidget(button);
        return button;
    };
    row_->addStretch(1);
    const Options::Names& n = options_.names;
    deleteAll_ = make(DeleteAll, QStringLiteral("Tü&münü Sil"), n.deleteAll);
    delete_ = make(Delete, QStringLiteral("&Sil"), n.remove);
    change_ = make(Change, QStringLiteral("&Değiştir"), n.change);
    new_ = make(New, kNewCaption, n.add);
    save_ = make(Save, options_.saveCaption, n.save);
    if (new_) connect(new_, &QPushButton::clicked, this, &DefinitionActions::toggle);
    browse(false);
}

QList<QPushButton*> DefinitionActions::rowButtons() const {
    QList<QPushButton*> out;
    for (QPushButton* b : {deleteAll_, delete_, change_})
        if (b) out << b;
    return out;
}

void DefinitionActions::setAllowed(int buttons) {
    allowed_ = buttons;
    if (new_) new_->setEnabled(allowed_ & New);
    // While entering, the row buttons wait for the next browse() to take up the new mask.
    if (!entering_) browse(hasRows_);
}

void DefinitionActions::browse(bool hasRows) {
    entering_ = false;
    hasRows_ = hasRows;
    if (new_) new_->setText(kNewCaption);
    // Without "&Yeni Ekle" there is no entry mode, and saving is always possible.
    if (save_ && new_) save_->setEnabled(false);
    for (QWidget* w : browsers_) w->setEnabled(true);
    for (QPushButton* b : rowButtons()) b->setEnabled(hasRows && allows(b));
}

bool DefinitionActions::allows(const QPushButton* b) const {
    // With a mask of 10 (Delete and New), Change gives 4 & 10 = 0 and stays off.
    const int button = b == deleteAll_ ? DeleteAll : b == delete_ ? Delete : b == change_ ? Change : 0;
    return allowed_ & button;
}

void DefinitionActions::enter() {
    // The mask bars only the way in; a call while already entering sets the states and emits
    // entering() again.
    if (!entering_ && !(allowed_ & New)) return;
    entering_ = true;
    if (new_) new_->setText(options_.cancelCaption);
    if (save_) save_->setEnabled(true);
    for (QWidget* w : browsers_) w->setEnabled(false);
    if (options_.rowButtonsOffWhileEntering)
        for (QPushButton* b : rowButtons()) b->setEnabled(false);
    emit entering();
}

void DefinitionActions::toggle() {
    if (!entering_) {
        enter();
        return;
    }
    // Browsing is restored before the signal, so a handler that reloads finds the mode already
    // left and its own browse() has the last word.
    browse(hasRows_);
    emit cancelled();
}
