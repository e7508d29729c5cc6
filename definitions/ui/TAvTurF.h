#pragma once
// "Personel Kesinti Türleri": the at most six earning and deduction types, each with
// its sign; the extra amounts entered per person carry their code.

#include "definitions/EarningTypes.h"

#include "app/ui/widgets/DefinitionWindow.h"

#include <QDialog>

class QCheckBox;
class RecordGrid;
class Session;
class TextBox;

class TAvTurF : public QDialog {
    Q_OBJECT
public:
    explicit TAvTurF(Session& session, QWidget* parent = nullptr);

    RecordGrid* grid;
    TextBox* nameEdit;       // "Kesinti Türü"
    QCheckBox* negativeBox;  // "Hesaplamada eksi ( - ) değer olarak göster"
    DefinitionActions* actions;

private:
    DefinitionWindow<earningtypes::Type>* cycle_;
};
