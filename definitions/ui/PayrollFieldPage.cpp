/*
 * Edits payroll fields through the shared definition window. The binding turns each stored field
 * into an Entry, which the grid and the boxes show, and turns the boxes back into an Entry for add
 * and change. Kinds are stored as letters and wage bases as values, while the user sees texts, so
 * the conversions happen on the way in and out. Removal is bound for a single row only.
 */
#include "PayrollFieldPage.h"

#include "app/core/Session.h"
#include "app/core/TimeValues.h"
#include "app/ui/widgets/DefinitionWindow.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace {
// Input, as add and change take it, carries no code, so the code travels beside it.
struct Entry {
    int code = 0;
    payrollfields::Input in;
};
}  // namespace

PayrollFieldPage::PayrollFieldPage(Session& session, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BORDRO"));
    DefinitionBinding<Entry> b;
    // The wage basis becomes its name here, so that the grid, the list box and a later change all
    // work with the same text.
    b.list = [&session] {
        std::vector<Entry> out;
        for (const auto& f : payrollfields::list(session.db()))
            out.push_back({f.code, {f.name, f.shortName, f.kind, f.premium, TimeValues::WageBasisName(f.wageBasis)}});
        return out;
    };
    b.columns = [](const Entry& e) {
        // A kind without an item in the list is shown in the grid by its stored text.
        const auto kind = payrollfields::kindItem(e.in.kind);
        return QStringList{QString::number(e.code),
                           e.in.name,
                           e.in.shortName,
                           kind ? payrollfields::kindItems().at(*kind) : e.in.kind,
                           QString::number(e.in.premium),
                           e.in.wageBasis};
    };
    b.add = [&session](const Entry& e) { return payrollfields::add(session.db(), e.in); };
    b.change = [&session](const Entry& shown, const Entry& e) {
        return payrollfields::change(session.db(), shown.code, e.in);
    };
    b.remove = [&session](const Entry& shown) { payrollfields::remove(session.db(), shown.code); };
    b.show = [this](const Entry& e) {
        codeLabel->setText(QString::number(e.code));
        nameEdit->setText(e.in.name);
        shortNameEdit->setText(e.in.shortName);
        premiumBox->setValue(e.in.premium);
        // A list box that is not editable takes only a text it already holds, so wageBasisItems()
        // must offer the names that WageBasisName gives.
        wageBasisList->setCurrentText(e.in.wageBasis);
        if (const auto kind = payrollfields::kindItem(e.in.kind)) kindList->setCurrentIndex(*kind);
    };
    // The code stays 0: a change uses the code of the shown entry, and add passes on only the
    // input.
    b.typed = [this] {
        return Entry{0,
                     {nameEdit->text(), shortNameEdit->text(), payrollfields::kindLetter(kindList->currentIndex()),
                      premiumBox->value(), wageBasisList->currentText()}};
    };
    // Only the two texts are emptied; the kind, the premium and the wage basis keep their last
    // choice.
    b.clear = [this] {
        nameEdit->clear();
        shortNameEdit->clear();
    };
    b.focusOf = [this](int) { return nameEdit; };
    DefinitionCycle::Options o;
    o.headers = {QStringLiteral("Alan Kodu"), QStringLiteral("Alan Adı"), QStringLiteral("Kısa Adı"),
                 QStringLiteral("Alan Türü"), QStringLiteral("Katsayı"),  QStringLiteral("Alan")};
    o.removeQuestion = payrollfields::kRemoveQuestion;
    auto* cycle = new DefinitionWindow<Entry>(this, std::move(b), std::move(o));
    // Entry is known only inside this source file, so the window's type cannot be named outside
    // it. Wrapping the call in a function lets the page keep it without that type.
    load_ = [cycle] { cycle->load(); };
    grid = cycle->grid();
    actions = cycle->actions();

    // The binding's functions use these boxes when called, so no load may happen before all of
    // them exist.
    codeLabel = new QLabel(this);
    codeLabel->setObjectName(QStringLiteral("codeLabel"));
    codeLabel->setFrameShape(QFrame::StyledPanel);
    codeLabel->setMinimumWidth(50);
    nameEdit = new TextBox(30, this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    shortNameEdit = new TextBox(7, this);
    shortNameEdit->setObjectName(QStringLiteral("shortNameEdit"));
    kindList = new QComboBox(this);
    kindList->setObjectName(QStringLiteral("kindList"));
    // kindItem and kindLetter work with positions in kindItems(), so the list must keep that order
    // and must not be sorted.
    kindList->addItems(payrollfields::kindItems());
    premiumBox = new QSpinBox(this);
    premiumBox->setObjectName(QStringLiteral("premiumBox"));
    // The range also bounds what typed() can return as a premium.
    premiumBox->setRange(0, 999);
    wageBasisList = new QComboBox(this);
    wageBasisList->setObjectName(QStringLiteral("wageBasisList"));
    wageBasisList->addItems(payrollfields::wageBasisItems());

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Alan Kodu"), this), 0, 0);
    fields->addWidget(codeLabel, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Alan Adı"), this), 0, 2);
    fields->addWidget(nameEdit, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("Kısa Adı"), this), 0, 4);
    fields->addWidget(shortNameEdit, 0, 5);
    fields->addWidget(new QLabel(QStringLiteral("Alan Türü"), this), 1, 0);
    fields->addWidget(kindList, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Katsayı"), this), 1, 2);
    fields->addWidget(premiumBox, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("Alan"), this), 1, 4);
    fields->addWidget(wageBasisList, 1, 5);
    // The third box column takes no extra width; column 3, with the name and the premium, gets all
    // that is spare.
    fields->setColumnStretch(3, 1);
    cycle->layOutPage(this, fields);
}
