/*
 * Shows progress for work that runs in the interface's own thread. The worker calls start(), sets
 * totals, reports through done(), innerDone() and note(), polls stopRequested(), and ends with
 * finish(). Those reports also process pending events, so other handlers can run inside them.
 */
#include "ProgressPanel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Used twice: as the least gap between two event rounds and as the time limit of one round.
constexpr int kEventsEveryMs = 50;

QProgressBar* newBar(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setTextVisible(true);
    return bar;
}

}  // namespace

ProgressPanel::ProgressPanel(Options options, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    outer_ = newBar(this);
    layout->addWidget(outer_);
    if (options.inner) {
        inner_ = newBar(this);
        layout->addWidget(inner_);
    }
    auto* row = new QHBoxLayout;
    note_ = new QLabel(this);
    // Markup characters in a note appear literally.
    note_->setTextFormat(Qt::PlainText);
    // Ignores the text's width, so a long note doesn't widen the window.
    note_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(note_, 1);
    if (options.stoppable) {
        stop_ = new QPushButton(QStringLiteral("&Durdur"), this);
        stop_->setEnabled(false);
        connect(stop_, &QPushButton::clicked, this, &ProgressPanel::requestStop);
        row->addWidget(stop_);
    }
    layout->addLayout(row);
}

// Clears the previous run's bars, note and stop request.
void ProgressPanel::start() {
    running_ = true;
    stopAsked_ = false;
    for (QProgressBar* bar : {outer_, inner_})
        if (bar) {
            bar->setRange(0, 1);
            bar->setValue(0);
        }
    note_->clear();
    if (stop_) stop_->setEnabled(true);
    sinceEvents_.start();
}

void ProgressPanel::finish() {
    running_ = false;
    if (stop_) stop_->setEnabled(false);
}

// At least 1, because a range of 0 to 0 turns the bar into a busy indicator.
void ProgressPanel::total(int count) { outer_->setRange(0, std::max(count, 1)); }

// QProgressBar ignores a value beyond its range, so the count is capped: after total(40), done(50)
// shows 40.
void ProgressPanel::done(int count) {
    outer_->setValue(std::min(count, outer_->maximum()));
    keepResponsive(false);
}

void ProgressPanel::innerTotal(int count) {
    if (inner_) inner_->setRange(0, std::max(count, 1));
}

void ProgressPanel::innerDone(int count) {
    if (inner_) inner_->setValue(std::min(count, inner_->maximum()));
    keepResponsive(false);
}

void ProgressPanel::clearNotes() {
    note_->clear();
    emit cleared();
}

void ProgressPanel::note(const QString& line) {
    note_->setText(line);
    emit noted(line);
    keepResponsive(false);
}

// Skips the time gap so that a click still waiting in the queue is counted. Stopping is
// cooperative: the worker has to ask and end by itself.
bool ProgressPanel::stopRequested() {
    keepResponsive(true);
    return stopAsked_;
}

// Ignored when idle or already asked, so stopAsked is emitted at most once per run.
void ProgressPanel::requestStop() {
    if (!running_ || stopAsked_) return;
    stopAsked_ = true;
    if (stop_) stop_->setEnabled(false);
    emit stopAsked();
}

void ProgressPanel::keepResponsive(bool now) {
    if (!now && sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventsEveryMs) return;
    // Restarted before processing, so a handler that reports progress itself doesn't at once start
    // a nested round.
    sinceEvents_.start();
    QApplication::processEvents(QEventLoop::AllEvents, kEventsEveryMs);
}
