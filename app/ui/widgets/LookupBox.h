#pragma once
// A lookup of a code table: the box shows names, the program works with codes.
// Backspace, Space and Delete clear the choice.

#include <QComboBox>

#include <optional>
#include <vector>

struct CodeName {
    int code;
    QString name;
};

class LookupBox : public QComboBox {
    Q_OBJECT
public:
    explicit LookupBox(QWidget* parent = nullptr);

    // Replaces the list; nothing is chosen afterwards.
    void setItems(const std::vector<CodeName>& items);
    // The code of the chosen name; none when nothing is chosen.
    std::optional<int> currentCode() const;
    // Chooses the name of this code; a code not in the list leaves nothing chosen.
    void selectCode(std::optional<int> code);
    void clearChoice() { setCurrentIndex(-1); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
