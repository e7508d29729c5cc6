/*
 * Gathers six definition pages on tabs and loads a page each time its tab comes to the front, so
 * the page is read afresh from the database rather than all six at the start. Both ways of
 * changing tabs end in load: a click arrives through currentChanged, a call from code through
 * showTab. Tab values double as tab indices, so the enum, the addTab calls and the switch in load
 * must keep the same order.
 */
#include "TCalismaSistemleriF.h"

#include "CodeTablePage.h"
#include "CompanyPage.h"
#include "PayrollFieldPage.h"

#include "app/core/Session.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TCalismaSistemleriF::TCalismaSistemleriF(Session& session, Tab first, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TCalismaSistemleriF"));
    setWindowTitle(QStringLiteral("Çalışma Sistemleri"));
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    departments = new CodeTablePage(session, codes::departments(), this);
    services = new CodeTablePage(session, codes::services(), this);
    states = new CodeTablePage(session, codes::states(), this);
    duties = new CodeTablePage(session, codes::duties(), this);
    companies = new CompanyPage(session, this);
    payrollFields = new PayrollFieldPage(session, this);
    tabs->addTab(departments, codes::departments().tabCaption);
    tabs->addTab(services, codes::services().tabCaption);
    tabs->addTab(states, codes::states().tabCaption);
    tabs->addTab(duties, codes::duties().tabCaption);
    tabs->addTab(companies, QStringLiteral("Firma"));
    tabs->addTab(payrollFields, QStringLiteral("Bordro"));
    connect(companies, &CompanyPage::companiesChanged, this, &TCalismaSistemleriF::companiesChanged);

    bool allowed[2] = {true, true};
    form::attempt(this, [&] {
        allowed[0] = session_.allowed(QStringLiteral("CS"));
        allowed[1] = session_.allowed(QStringLiteral("BORDRO"));
    });
    // The tab asked for stays on even without the right. Opened on Durum by a user lacking CS,
    // Durum is enabled and the other four of this group are off; Bordro follows its own right in
    // the same way.
    for (int t = Bolumler; t <= Firma; ++t) tabs->setTabEnabled(t, allowed[0] || t == first);
    tabs->setTabEnabled(Bordro, allowed[1] || first == Bordro);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(form::closeButton(this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(bottom);
    resize(720, 520);
    installEnterMovesOn(this);

    showTab(first);
    connect(tabs, &QTabWidget::currentChanged, this, &TCalismaSistemleriF::load);
}

// Setting the index that is already current emits no currentChanged, so that case loads directly.
// Otherwise the signal is blocked while the index changes, as the connected slot would load the
// page a second time.
void TCalismaSistemleriF::showTab(Tab tab) {
    if (tabs->currentIndex() == tab) {
        load(tab);
        return;
    }
    const QSignalBlocker quiet(tabs);
    tabs->setCurrentIndex(tab);
    load(tab);
}

// Takes an int because currentChanged delivers one; an index of -1, meaning no tab, matches no
// case and loads nothing.
void TCalismaSistemleriF::load(int tab) {
    switch (tab) {
    case Bolumler: departments->load(); break;
    case Servisler: services->load(); break;
    case Durum: states->load(); break;
    case Gorevler: duties->load(); break;
    case Firma: companies->load(); break;
    case Bordro: payrollFields->load(); break;
    }
}
