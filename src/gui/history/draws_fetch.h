#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <string>

#include "core/base/task.h"
#include "core/session/results_fetch.h"
#include "gui/ui/task_relay.h"

namespace sorvanta::gui {

// The download and reading of a lottery's results sources on a worker of its
// own (Update Draws, and the check when a lottery opens): the window stays
// responsive and Stop ends it within a blink. The worker reads copies of the
// lottery and its history; the result is merged on the user-interface thread
// (commitResultsFetch), after stillFits has made sure that it was planned
// against the history as it is.
class DrawsFetch : public QObject {
    Q_OBJECT
public:
    explicit DrawsFetch(QObject* parent = nullptr);
    ~DrawsFetch() override;  // stops the run and waits for its end

    // Starts planning the fetch of the workspace's current lottery with
    // `options` (its stop flag and progress are the run's own).
    void start(const Workspace& ws, ResultsFetchOptions options);
    void stop();
    bool running() const { return running_; }
    // The plan of the last run that has ended.
    const ResultsFetch& result() const { return result_; }
    // The workspace's lottery and history are those the plan was made against.
    bool stillFits(const Workspace& ws) const;

    // The options for the workspace's current lottery and its sources.
    static ResultsFetchOptions optionsFor(const Workspace& ws,
                                          const std::vector<ResultsSource>& sources);

signals:
    // What is being done (the step and its address) and its per cent (-1: not known).
    void progress(const QString& step, int percent);
    // The run has ended (done, failed or stopped): result() holds its plan.
    void finished();

private:
    TaskRelay* relay_;  // a child: it outlives the task, which the destructor joins
    Task task_;
    std::atomic<bool> stop_{false};
    bool running_ = false;
    ResultsFetch result_;
    ResultsFetch working_;  // the worker's; moved to result_ when it has ended
    std::string stem_;
    DrawList history_;
};

}  // namespace sorvanta::gui
