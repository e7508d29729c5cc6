/*
 * Builds controls and groups for reports made in code, and looks report variables up by name.
 */
#include "Report.h"

namespace report {

Control Control::label(const QString& text, double x, double y, double width, double height) {
    Control c;
    c.kind = Kind::Label;
    c.text = text;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    return c;
}

Control Control::field(const QString& expression, double x, double y, double width, double height) {
    Control c = label(expression, x, y, width, height);
    c.kind = Kind::Field;
    return c;
}

Control Control::line(double x, double y, double width, double height) {
    Control c = label({}, x, y, width, height);
    c.kind = Kind::Line;
    return c;
}

std::optional<db::Value> Report::variable(const QString& name) const {
    // setVariable stores names in upper case, so the lookup has to do the same.
    auto it = variables_.find(name.toUpper());
    if (it == variables_.end()) return std::nullopt;
    return *it;
}

// The new group is the innermost. The reference holds until the next addGroup, which may move the
// vector's elements.
Group& Report::addGroup(const QString& expression) {
    Group g;
    g.expression = expression;
    groups.push_back(std::move(g));
    return groups.back();
}

}  // namespace report
