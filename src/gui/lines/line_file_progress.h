#pragma once

#include <QString>
#include <cstdint>

#include "core/base/task.h"
#include "gui/ui/kel_progress_dlg.h"

class QPushButton;

namespace sorvanta::gui {

class PercentBar;

// The progress of reading or writing a line set file (modal): a text, the bar
// and "&Stop". Esc and the close box stop the work; the dialog closes itself
// once the work has ended.
class CKelLineFile : public CKelProgressDlg {
    Q_OBJECT
public:
    CKelLineFile(const QString& caption, const QString& text, QWidget* parent = nullptr);
    void setPercent(int percent);
    // The work has ended: closes the dialog.
    void finish();
    PercentBar* bar() const { return bar_; }

signals:
    void stopRequested();

private:
    PercentBar* bar_;
};

// Runs `job`'s file work (LineSetSaveJob, LineSetLoadJob) on its task behind a
// CKelLineFile and returns when it has ended; the window stays responsive.
template <class Job>
void runLineFileJob(Job& job, const QString& caption, const QString& text, QWidget* parent);

// The shared part of runLineFileJob: the dialog, the callbacks into it and the
// modal loop. `start` starts the task with the callbacks; `stop` stops it.
void runLineFileWork(const std::function<void(TaskCallbacks)>& start,
                     const std::function<void()>& stop, const QString& caption, const QString& text,
                     QWidget* parent);

template <class Job>
void runLineFileJob(Job& job, const QString& caption, const QString& text, QWidget* parent) {
    runLineFileWork([&job](TaskCallbacks callbacks) { job.start(std::move(callbacks)); },
                    [&job] { job.stop(); }, caption, text, parent);
}

}  // namespace sorvanta::gui
