/*
 * Lets the user narrow and order the personnel list and hands back the card number of one person.
 * Typing a name or ticking another order runs list(), which gives the model a new source and goes
 * to the first row. pick() copies the current row's card number into result_ and closes the
 * dialog, while cancelling leaves result_ empty. The constructor lists as its last step, so
 * whatever list() reads must be created before that.
 */
#include "TPerSecF.h"

#include "app/core/Session.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LazyGridModel.h"
#include "app/ui/widgets/RecordGrid.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kPageSize = 200;

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

}  // namespace

TPerSecF::TPerSecF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TPerSecF"));
    setWindowTitle(QStringLiteral("Personel Seçimi"));
    grid = named(new RecordGrid(this), "grid");
    using personlist::Person;
    // Two columns give a value beside their text: the card number as an int from the last part of
    // sortKey, which must not be empty, and the hire date as a QDate.
    model_ = new PersonModel(
        {
            {QStringLiteral("Kart No"), [](const Person& p) { return p.cardNumber; },
             [](const Person& p) { return p.sortKey.back().toInt(); }},
            {QStringLiteral("Ad"), [](const Person& p) { return p.firstName; }},
            {QStringLiteral("Soyad"), [](const Person& p) { return p.surname; }},
            {QStringLiteral("İşe Gir. Tar."), [](const Person& p) { return turkish::shortDate(p.hired); },
             [](const Person& p) { return p.hired; }},
        },
        kPageSize, this);
    model_->reportErrorsTo(this);
    grid->setModel(model_);
    grid->setColumnWidth(0, 70);
    grid->setColumnWidth(1, 130);
    grid->setColumnWidth(2, 150);
    nameEdit = named(new QLineEdit(this), "nameEdit");
    nameEdit->setMaxLength(15);

    auto* order = new QGroupBox(QStringLiteral(" Sıralama Şekli "), this);
    byCardNumber = named(new QRadioButton(QStringLiteral("Kart No"), order), "byCardNumber");
    byFirstName = named(new QRadioButton(QStringLiteral("Adı"), order), "byFirstName");
    bySurname = named(new QRadioButton(QStringLiteral("Soyadı"), order), "bySurname");
    byHireDate = named(new QRadioButton(QStringLiteral("İşe Giriş Tarihi"), order), "byHireDate");
    orders_ = new QButtonGroup(this);
    // The button ids are the values of personlist::Order, which lets list() cast checkedId()
    // straight back. A new order needs its own button here.
    orders_->addButton(byCardNumber, int(personlist::Order::CardNumber));
    orders_->addButton(byFirstName, int(personlist::Order::FirstName));
    orders_->addButton(bySurname, int(personlist::Order::Surname));
    orders_->addButton(byHireDate, int(personlist::Order::HireDate));
    // Set before the signals are connected, so it does not list yet. With no button checked,
    // checkedId() would be -1, which is none of the ids given above.
    byCardNumber->setChecked(true);
    auto* orderLayout = new QHBoxLayout(order);
    for (QAbstractButton* b : orders_->buttons()) orderLayout->addWidget(b);

    firstButton = named(new QToolButton(this), "firstButton");
    firstButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    firstButton->setToolTip(QStringLiteral("İlk Kayıt"));
    lastButton = named(new QToolButton(this), "lastButton");
    lastButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    lastButton->setToolTip(QStringLiteral("Son Kayıt"));
    chooseButton = named(new QPushButton(QStringLiteral("&Seç"), this), "chooseButton");
    cancelButton = named(new QPushButton(QStringLiteral("İp&tal"), this), "cancelButton");
    // Enter in the name box presses this button, and list() has just made the first match current,
    // so typing a name and pressing Enter picks that match.
    chooseButton->setDefault(true);
    cancelButton->setAutoDefault(false);

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Adı"), this));
    filter->addWidget(nameEdit);
    filter->addWidget(order, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(firstButton);
    buttons->addWidget(lastButton);
    buttons->addStretch(1);
    buttons->addWidget(chooseButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    resize(620, 460);

    connect(nameEdit, &QLineEdit::textChanged, this, &TPerSecF::list);
    // Changing the order toggles two buttons, one off and one on; acting on the second alone lists
    // once.
    connect(orders_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) list();
    });
    connect(firstButton, &QToolButton::clicked, this, [this] { grid->setCurrentRow(0); });
    connect(lastButton, &QToolButton::clicked, this, [this] {
        // rowCount() covers the rows read so far, so the rest must be read first to reach the true
        // last row. With nobody listed the row asked for is -1.
        model_->fetchAll();
        grid->setCurrentRow(model_->rowCount() - 1);
    });
    connect(grid, &QAbstractItemView::doubleClicked, this, &TPerSecF::pick);
    connect(chooseButton, &QPushButton::clicked, this, &TPerSecF::pick);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    list();
}

// The dialog lives on the stack, so its result is copied out before it goes. result() here is the
// class's own and hides the int of QDialog::result().
std::optional<QString> TPerSecF::choose(Session& session, QWidget* parent) {
    TPerSecF chooser(session, parent);
    chooser.exec();
    return chooser.result();
}

void TPerSecF::list() {
    // Copied into the source below, so that pages read later use the name and order of this
    // moment, whatever has been typed since.
    const personlist::Filter filter{nameEdit->text(), personlist::Order(orders_->checkedId())};
    Session& session = session_;
    model_->setSource([&session, filter](const personlist::Person* after, int count) {
        return personlist::page(session.db(), filter, after, count);
    });
    grid->setCurrentRow(0);
}

// Closes with accept() even when no row is current, and result_ then stays empty. A caller must
// therefore test the optional and not the dialog code.
void TPerSecF::pick() {
    if (const personlist::Person* p = model_->recordAt(grid->currentRow())) result_ = p->cardNumber;
    accept();
}
