#pragma once
// What the payroll windows share: controls named as the screens name them, the code
// lookups filled from their tables, and a progress bar that follows a run.

#include "app/core/Run.h"
#include "app/ui/widgets/LookupBox.h"
#include "personnel/CodeNames.h"

#include <QApplication>
#include <QProgressBar>

namespace payrollui {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline void fillLookup(db::Connection& db, LookupBox* box, const personnel::CodeTable& table) {
    std::vector<CodeName> items;
    for (const auto& e : personnel::entries(db, table)) items.push_back({e.code, e.name});
    box->setItems(items);
}

// The six code lookups a person filter offers, each filled from its table.
struct FilterLookups {
    LookupBox* group;
    LookupBox* department;
    LookupBox* service;
    LookupBox* company;
    LookupBox* duty;
    LookupBox* state;
};

inline void fillLookups(db::Connection& db, const FilterLookups& boxes) {
    namespace t = personnel::codetables;
    fillLookup(db, boxes.group, t::groups());
    fillLookup(db, boxes.department, t::departments());
    fillLookup(db, boxes.service, t::services());
    fillLookup(db, boxes.company, t::companies());
    fillLookup(db, boxes.duty, t::duties());
    fillLookup(db, boxes.state, t::states());
}

// A run's progress on a bar; the window repaints now and then.
class BarProgress : public run::Progress {
public:
    explicit BarProgress(QProgressBar* bar) : bar_(bar) {}
    void total(int n) override {
        bar_->setMaximum(std::max(1, n));
        bar_->setValue(0);
    }
    void done(int n) override {
        bar_->setValue(n);
        if (n % 50 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QProgressBar* bar_;
};

}  // namespace payrollui
