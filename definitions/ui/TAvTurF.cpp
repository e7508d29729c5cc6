/*
 * Lets the user keep the list of earning and deduction types, each a name and a sign. The
 * constructor describes the work as a set of functions in a DefinitionBinding and hands them to a
 * DefinitionWindow, which supplies the grid and the action buttons. The functions reach the
 * database through the session, which must outlive the dialog, and the fields through this. They
 * are written before the fields exist, so loading comes last.
 */
#include "TAvTurF.h"

#include "app/core/Session.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QVBoxLayout>

TAvTurF::TAvTurF(Session& session, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAvTurF"));
    setWindowTitle(QStringLiteral("Personel Kesinti Türleri"));
    using earningtypes::Type;
    DefinitionBinding<Type> b;
    b.list = [&session] { return earningtypes::list(session.db()); };
    b.columns = [](const Type& t) {
        return QStringList{QString::number(t.code), t.name, t.negative ? QStringLiteral("-") : QStringLiteral("+")};
    };
    b.add = [&session](const Type& t) { return earningtypes::add(session.db(), t.name, t.negative); };
    // The row is found by the code of the type as shown; the typed value supplies just the name
    // and the sign.
    b.change = [&session](const Type& shown, const Type& t) {
        return earningtypes::change(session.db(), shown.code, t.name, t.negative);
    };
    b.remove = [&session](const Type& shown) { earningtypes::remove(session.db(), shown.code); };
    b.removeAll = [&session] { earningtypes::removeAll(session.db()); };
    b.show = [this](const Type& t) {
        nameEdit->setText(t.name);
        negativeBox->setChecked(t.negative);
    };
    // The code is 0 because the fields do not hold one: add passes on only name and sign, and
    // change takes the code from the shown type.
    b.typed = [this] { return Type{0, nameEdit->text(), negativeBox->isChecked()}; };
    b.clear = [this] {
        nameEdit->clear();
        negativeBox->setChecked(false);
    };
    // A new type is typed over the name; the sign stays as it was.
    b.enter = [this] {
        nameEdit->clear();
        nameEdit->setFocus();
    };
    // Whatever field number comes in, the focus goes to the name.
    b.focusOf = [this](int) { return nameEdit; };
    b.loaded = [this] { nameEdit->setFocus(); };
    DefinitionCycle::Options o;
    o.headers = {QStringLiteral("Kodu"), QStringLiteral("Kesinti Türü"), QStringLiteral("İşareti")};
    o.removeQuestion = earningtypes::kRemoveQuestion;
    o.removeAllQuestion = earningtypes::kRemoveAllQuestion;
    // The binding is moved away here, so each function must be set before this line.
    cycle_ = new DefinitionWindow<Type>(this, std::move(b), std::move(o));
    grid = cycle_->grid();
    grid->setMinimumWidth(300);
    actions = cycle_->actions();
    nameEdit = new TextBox(30, this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    negativeBox = new QCheckBox(QStringLiteral("Hesaplamada eksi ( - ) değer olarak göster"), this);
    negativeBox->setObjectName(QStringLiteral("negativeBox"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Kesinti Türü"), nameEdit);
    fields->addRow(QString(), negativeBox);
    auto* details = new QVBoxLayout;
    details->addLayout(fields);
    details->addStretch(1);
    cycle_->layOutListAndDetails(this, details);
    resize(700, 360);
    // Must stay after the fields are made: show and loaded use nameEdit and negativeBox, which
    // have no value before that.
    cycle_->load();
}
