#pragma once
// When a box counts as left: the user moved on, not another window or a pop-up taking
// the focus for a while.

#include <QFocusEvent>

inline bool leavesTheBox(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}
