#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "core/results/source_list.h"
#include "gui/history/draws_fetch.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace sorvanta::gui {

class CommandContext;

// The check of a lottery's results sources when it becomes current. Once per
// lottery the status bar offers it (Yes / No / Later; the answer is stored with
// the sources and changed in Lottery Settings > Results Source); it never goes
// online without a yes. With a yes the check runs in the background, its
// progress and Stop in the status bar, and its new draws are merged once no
// dialog is open and the history is still the one the check read (the
// history's draws are kept where a date differs).
class DrawsCheckOnOpen : public QObject {
    Q_OBJECT
public:
    explicit DrawsCheckOnOpen(CommandContext& c);
    ~DrawsCheckOnOpen() override;

    // The lottery became current (start-up, Open Lottery): the offer, or the check.
    void lotteryBecameCurrent();
    // Offers the check of `entry`'s sources for the current lottery.
    void offer(const LotterySources& entry);
    // Stops a check that runs (its draws are not taken).
    void stopCheck();

private:
    void buildWidgets();
    void answer(bool yes);
    void startCheck(const LotterySources& entry);
    void checkEnded();
    // Merges the check's draws when nothing is in the way; else tries again soon.
    void takeDraws();
    void showStatus(const QString& text);

    CommandContext& c_;
    DrawsFetch fetch_;
    std::string stem_;      // the lottery offered or checked
    QString checkedName_;   // its name and publisher, for the status bar
    bool taken_ = true;     // the last check's draws were dealt with
    bool stopped_ = false;  // its Stop was pressed
    QPointer<QWidget> offer_;
    QLabel* offerText_ = nullptr;
    QPointer<QWidget> progress_;
    QLabel* progressText_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* stop_ = nullptr;
};

}  // namespace sorvanta::gui
