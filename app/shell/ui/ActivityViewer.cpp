/*
 * Shows one user's log as a table with a category box and an optional date range. The constructor
 * only builds the widgets; the first show sets the dates and loads the list, and after that the
 * refresh button does the loading. Changing a filter alone does not touch the list. Each load
 * reads the log again and leaves the filtering and the order to ActivitySelection.
 */
#include "ActivityViewer.h"

#include "app/core/TurkishTexts.h"
#include "app/shell/ActivitySelection.h"
#include "app/ui/widgets/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

ActivityViewer::ActivityViewer(Home home, QString user, QWidget* parent)
    : QDialog(parent), home_(std::move(home)), user_(std::move(user)) {
    setWindowTitle(QStringLiteral("Kullanıcı Bilgileri"));

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("activityList"));
    list_->setHeaderLabels({QStringLiteral("Tarih"), QStringLiteral("Saat"), QStringLiteral("Bilgi")});
    list_->setRootIsDecorated(false);
    // Equal row heights spare the view from measuring each row, which counts with a long log.
    list_->setUniformRowHeights(true);
    list_->setColumnWidth(0, 200);
    list_->setColumnWidth(1, 80);

    categoryBox_ = new QComboBox(this);
    categoryBox_->setObjectName(QStringLiteral("categoryBox"));
    // The items are added in event-code order, so the box's index can serve directly as the filter
    // code.
    categoryBox_->addItems(ActivitySelection::categoryNames());

    auto* range = new QGroupBox(QStringLiteral(" Tarih Aralığı Belile "), this);
    rangeCheck_ = new QCheckBox(QStringLiteral("Tarih Aralığı Belirle"), range);
    rangeCheck_->setObjectName(QStringLiteral("rangeCheck"));
    fromDate_ = new DateEdit(range);
    fromDate_->setObjectName(QStringLiteral("fromDate"));
    toDate_ = new DateEdit(range);
    toDate_->setObjectName(QStringLiteral("toDate"));
    auto* rangeLayout = new QHBoxLayout(range);
    rangeLayout->addWidget(rangeCheck_);
    rangeLayout->addWidget(fromDate_);
    rangeLayout->addWidget(new QLabel(QStringLiteral("-"), range));
    rangeLayout->addWidget(toDate_);

    refreshButton_ = new QPushButton(QStringLiteral("Listeyi Güncelle"), this);
    refreshButton_->setObjectName(QStringLiteral("refreshButton"));
    // In a dialog a push button may otherwise react to Enter pressed in another field.
    refreshButton_->setAutoDefault(false);
    connect(refreshButton_, &QPushButton::clicked, this, &ActivityViewer::reload);

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Bilgi Türü"), this));
    filters->addWidget(categoryBox_);
    filters->addWidget(range);
    filters->addStretch();
    filters->addWidget(refreshButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Kullanıcı : %1").arg(user_), this));
    layout->addLayout(filters);
    layout->addWidget(list_);
    resize(860, 480);
}

// A show event comes every time the window is shown again. The flag limits the set-up to the
// first, so dates chosen by the user survive hiding and showing.
void ActivityViewer::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (shown_) return;
    shown_ = true;
    const QDate today = QDate::currentDate();
    // The range starts as yesterday and today. The check box is still unticked at this point, so
    // the first list covers all dates.
    fromDate_->setDate(today.addDays(-1));
    toDate_->setDate(today);
    reload();
}

void ActivityViewer::reload() {
    ActivitySelection::Filter filter;
    // A combo box without a selection reports -1, which becomes 0 and so means every category.
    filter.code = std::max(0, categoryBox_->currentIndex());
    // Without the tick both dates stay unset, and select then ignores the range.
    if (rangeCheck_->isChecked()) {
        filter.from = fromDate_->date();
        filter.to = toDate_->date();
    }
    list_->clear();
    // select returns copies of the entries, so the log read for this call need not outlive it.
    // Each item adds itself to the end of the list through its constructor, which keeps the order
    // of the selection.
    for (const ActivityLog::Entry& e : ActivitySelection::select(ActivityLog::read(home_, user_), filter)) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, turkish::longDate(e.when.date()));
        item->setText(1, turkish::timeOfDay(e.when.time()));
        item->setText(2, e.message);
    }
}
