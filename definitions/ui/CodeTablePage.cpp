/*
 * Connects one code table to the shared definition window. The constructor fills a binding with
 * functions that list, add, rename and remove entries through the session's database and that move
 * a name between the entry and the box; the window created from it supplies the grid and the
 * buttons.
 */
#include "CodeTablePage.h"

#include "definitions/CodeUse.h"

#include "app/core/Session.h"
#include "app/ui/widgets/TextBox.h"

#include <QFormLayout>

// The functions keep references to session and t, so both must outlive the page. Those that use
// nameEdit read it when called, so none may run before the box is created further down.
CodeTablePage::CodeTablePage(Session& session, const codes::Table& t, QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(t.table));
    DefinitionBinding<codes::Entry> b;
    b.list = [&session, &t] { return codes::list(session.db(), t); };
    b.columns = [](const codes::Entry& e) { return QStringList{QString::number(e.code), e.name}; };
    b.add = [&session, &t](const codes::Entry& e) { return codes::add(session.db(), t, e.name); };
    b.change = [&session, &t](const codes::Entry& shown, const codes::Entry& e) {
        return codes::rename(session.db(), t, shown.code, shown.name, e.name);
    };
    // A row that persons use is cleared from them with it; the question says how many.
    b.removeQuestion = [&session, &t](const codes::Entry& shown) {
        return codes::removeQuestion(t, codes::personsUsing(session.db(), t, shown.code));
    };
    b.remove = [&session, &t](const codes::Entry& shown) { codes::removeClearingPersons(session.db(), t, shown.code); };
    b.removeAllQuestion = [&session, &t] {
        return codes::removeAllQuestion(t, codes::personsUsingAny(session.db(), t));
    };
    b.removeAll = [&session, &t] { codes::removeAllClearingPersons(session.db(), t); };
    b.show = [this](const codes::Entry& e) { nameEdit->setText(e.name); };
    // The code is 0 because add uses only the name, and change takes the code from the shown
    // entry.
    b.typed = [this] { return codes::Entry{0, nameEdit->text()}; };
    b.clear = [this] { nameEdit->clear(); };
    b.focusOf = [this](int) { return nameEdit; };
    DefinitionCycle::Options o;
    o.headers = {QStringLiteral("Kodu"), t.nameLabel};
    o.removeQuestion = t.deleteOne;
    o.removeAllQuestion = t.deleteAll;
    cycle_ = new DefinitionWindow<codes::Entry>(this, std::move(b), std::move(o));
    grid = cycle_->grid();
    actions = cycle_->actions();
    nameEdit = new TextBox(30, this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));

    auto* fields = new QFormLayout;
    fields->addRow(t.nameLabel, nameEdit);
    cycle_->layOutPage(this, fields);
}
