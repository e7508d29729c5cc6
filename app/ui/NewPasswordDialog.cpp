/*
 * Asks for a new password in two hidden boxes and runs check() on each edit of either one. OK is
 * enabled only while both texts agree and aren't empty, so an accepted dialog holds a usable
 * password(). The caller runs the dialog and reads the password before destroying it.
 */
#include "NewPasswordDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NewPasswordDialog::NewPasswordDialog(const QString& title, const QString& label, int maxLength, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    auto* text = new QLabel(label, this);
    text->setWordWrap(true);
    passwordBox_ = new QLineEdit(this);
    passwordBox_->setObjectName(QStringLiteral("passwordBox"));
    confirmBox_ = new QLineEdit(this);
    confirmBox_->setObjectName(QStringLiteral("confirmBox"));
    for (QLineEdit* box : {passwordBox_, confirmBox_}) {
        box->setEchoMode(QLineEdit::Password);
        // Both boxes share the limit; otherwise a password cut short in one could not match the
        // other.
        box->setMaxLength(maxLength);
        connect(box, &QLineEdit::textChanged, this, &NewPasswordDialog::check);
    }
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Parola"), passwordBox_);
    form->addRow(QStringLiteral("Parola Onay"), confirmBox_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton_ = buttons->button(QDialogButtonBox::Ok);
    okButton_->setText(QStringLiteral("&Tamam"));
    okButton_->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("İ&ptal"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(360);
    // Both boxes start empty, so this first call switches OK off before any edit.
    check();
}

QString NewPasswordDialog::password() const { return passwordBox_->text(); }

// With "abc" and "ab" the button is off; typing the missing "c" turns it on. Disabling it also
// stops Enter from accepting the dialog.
void NewPasswordDialog::check() {
    okButton_->setEnabled(!passwordBox_->text().isEmpty() && passwordBox_->text() == confirmBox_->text());
}
