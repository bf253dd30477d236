/*
 * Offers, or runs in the background, a check for new draws when a lottery becomes current, all
 * within the frame's status bar. A stored yes leads straight to startCheck, and a lottery without
 * an answer gets the offer, whose Yes leads there through answer. The end of the fetch reaches
 * checkEnded, which says why there is nothing to take or hands over to takeDraws to commit the
 * plan. taken_ is the latch along this path: startCheck clears it, each ending sets it, and a late
 * call that finds it set takes no draws.
 */
#include "gui/history/draws_check_on_open.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "core/base/file_error.h"
#include "core/session/results_sources.h"
#include "gui/filters/filters_window.h"
#include "gui/ui/command_provider.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {
constexpr int kStatusMilliseconds = 15000;
constexpr int kRetryMilliseconds = 500;

// A one-line text that shortens itself with "…" to the room it is given; the
// whole text is its tool tip.
class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The whole text is kept apart because the label's own text is the shortened one, which could
    // not grow back when the room does.
    void setWholeText(const QString& text) {
        whole_ = text;
        setToolTip(text);
        fit();
    }
    // About twelve characters are enough, so a long question is shortened instead of forcing the
    // frame to stay wide.
    QSize minimumSizeHint() const override { return {fontMetrics().averageCharWidth() * 12, 0}; }
    // Measures whole_, not the text shown: a label once shortened would otherwise go on asking for
    // the short width only.
    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance(whole_) + 4, QLabel::sizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        fit();
    }

private:
    void fit() { setText(fontMetrics().elidedText(whole_, Qt::ElideRight, width())); }
    QString whole_;
};

// A button no wider than its text (or `longest`, a text it takes later) needs:
// the style's minimum width is for dialogs.
void makeCompact(QPushButton* b, const QString& longest = QString()) {
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    // A caption that changes later is measured by its longest form, so the row does not shift; the
    // & only marks the shortcut key and takes no room.
    QString text = longest.isEmpty() ? b->text() : longest;
    text.remove(QLatin1Char('&'));
    // The padding is two font heights: a text 30 pixels wide in a font 16 high gives 30 + 32 = 62.
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(text) + b->fontMetrics().height() * 2);
}
}  // namespace

DrawsCheckOnOpen::DrawsCheckOnOpen(CommandContext& c) : QObject(&c.frame()), c_(c) {
    setObjectName(QStringLiteral("drawsCheckOnOpen"));
    buildWidgets();
    connect(&fetch_, &DrawsFetch::progress, this, [this](const QString& step, int percent) {
        progressText_->setText(tr("Checking %1 for new draws\u2026").arg(checkedName_));
        progressText_->setToolTip(step);
        // A range of 0 to 0 makes the bar show mere activity, for a negative (unknown) per cent; a
        // known one such as 40 brings back 0 to 100.
        progressBar_->setRange(0, percent < 0 ? 0 : 100);
        if (percent >= 0) progressBar_->setValue(percent);
    });
    connect(&fetch_, &DrawsFetch::finished, this, &DrawsCheckOnOpen::checkEnded);
}

DrawsCheckOnOpen::~DrawsCheckOnOpen() {
    fetch_.stop();
}

void DrawsCheckOnOpen::buildWidgets() {
    QStatusBar* bar = c_.frame().statusBar();
    auto* offer = new QWidget(bar);
    offer->setObjectName(QStringLiteral("drawsCheckOffer"));
    offerText_ = new ElidingLabel(offer);
    offerText_->setObjectName(QStringLiteral("drawsCheckOfferText"));
    auto* yes = new QPushButton(tr("&Yes"), offer);
    yes->setObjectName(QStringLiteral("drawsCheckYes"));
    auto* no = new QPushButton(tr("&No"), offer);
    no->setObjectName(QStringLiteral("drawsCheckNo"));
    auto* later = new QPushButton(tr("&Later"), offer);
    later->setObjectName(QStringLiteral("drawsCheckLater"));
    auto* row = new QHBoxLayout(offer);
    row->setContentsMargins(2, 0, 2, 0);
    row->addWidget(offerText_, 1);
    for (QPushButton* b : {yes, no, later}) {
        makeCompact(b);
        row->addWidget(b);
    }
    connect(yes, &QPushButton::clicked, this, [this] { answer(true); });
    connect(no, &QPushButton::clicked, this, [this] { answer(false); });
    // Later stores nothing, so the question comes again when the lottery next becomes current.
    connect(later, &QPushButton::clicked, this, [this] { offer_->hide(); });
    bar->addWidget(offer, 1);
    offer->hide();
    offer_ = offer;

    auto* progress = new QWidget(bar);
    progress->setObjectName(QStringLiteral("drawsCheckProgress"));
    progressText_ = new QLabel(progress);
    progressText_->setObjectName(QStringLiteral("drawsCheckProgressText"));
    progressBar_ = new QProgressBar(progress);
    progressBar_->setObjectName(QStringLiteral("drawsCheckBar"));
    progressBar_->setTextVisible(false);
    progressBar_->setFixedWidth(progressBar_->fontMetrics().averageCharWidth() * 16);
    progressBar_->setMaximumHeight(progressBar_->fontMetrics().height());
    stop_ = new QPushButton(tr("&Stop"), progress);
    stop_->setObjectName(QStringLiteral("drawsCheckStop"));
    makeCompact(stop_, tr("Stopping\u2026"));
    auto* prow = new QHBoxLayout(progress);
    prow->setContentsMargins(2, 0, 2, 0);
    prow->addWidget(progressText_);
    prow->addWidget(progressBar_);
    prow->addWidget(stop_);
    prow->addStretch(1);
    connect(stop_, &QPushButton::clicked, this, [this] {
        // The button stays disabled until the next startCheck; the progress row goes only when the
        // fetch reports its end.
        stop_->setEnabled(false);
        stop_->setText(tr("Stopping\u2026"));
        stopped_ = true;  // a check that ends regardless takes nothing
        fetch_.stop();
    });
    bar->addWidget(progress, 1);
    progress->hide();
    progress_ = progress;
}

void DrawsCheckOnOpen::lotteryBecameCurrent() {
    // Comes before the early returns, so that a check of the previous lottery is dropped even if
    // the new one gets no check.
    stopCheck();
    offer_->hide();
    Workspace& ws = c_.workspace();
    if (!ws.hasLottery() || ws.fs().readOnly()) return;
    LotterySources entry;
    stem_ = historyStem(ws.lottery());
    // A sources file that cannot be read is said by Update Draws; not here.
    if (!loadLotterySources(ws.fs(), stem_, entry) || entry.sources.empty()) return;
    // The answer has three states: unset makes the offer, true starts the check, and false ends
    // here without a word.
    if (!entry.checkOnOpen)
        offer(entry);
    else if (*entry.checkOnOpen)
        startCheck(entry);
}

void DrawsCheckOnOpen::offer(const LotterySources& entry) {
    Workspace& ws = c_.workspace();
    // Also set here because offer can be called on its own; answer compares it with the lottery
    // current at the click.
    stem_ = historyStem(ws.lottery());
    const QString publisher = fromUtf8(sourcePublisherText(entry));
    // The cast holds because buildWidgets creates this label as an ElidingLabel, a type the header
    // does not know.
    static_cast<ElidingLabel*>(offerText_)
        ->setWholeText(tr("Check %1 for new draws each time this lottery opens?").arg(publisher));
    // Must follow setWholeText, which puts the shorter question into the tool tip.
    offerText_->setToolTip(tr("Check %1 for new draws of %2 each time the lottery opens? "
                              "Lottery Settings > Results Source changes the answer.")
                               .arg(publisher, fromCore(fieldText(ws.lottery().name))));
    offer_->show();
}

void DrawsCheckOnOpen::answer(bool yes) {
    offer_->hide();
    Workspace& ws = c_.workspace();
    if (!ws.hasLottery() || historyStem(ws.lottery()) != stem_) return;
    FileError error;
    // The answer is stored before anything goes online; if that fails, the error is reported and
    // no check starts.
    if (!setCheckOnOpen(ws.fs(), stem_, yes, &error)) {
        reportFileError(ws.prompt(), error);
        return;
    }
    LotterySources entry;
    if (yes && loadLotterySources(ws.fs(), stem_, entry) && !entry.sources.empty())
        startCheck(entry);
}

void DrawsCheckOnOpen::startCheck(const LotterySources& entry) {
    Workspace& ws = c_.workspace();
    checkedName_ = fromUtf8(sourcePublisherText(entry));
    progressText_->setText(tr("Checking %1 for new draws\u2026").arg(checkedName_));
    progressBar_->setRange(0, 0);
    stop_->setEnabled(true);
    stop_->setText(tr("&Stop"));
    progress_->show();
    // Both flags are cleared before the start, so the end of this run is not judged by the last
    // one's.
    taken_ = false;
    stopped_ = false;
    fetch_.start(ws, DrawsFetch::optionsFor(ws, entry.sources));
}

// Unlike the Stop button this ends without a message: taken_ makes checkEnded return early, and it
// also ends a takeDraws that is waiting for a dialog.
void DrawsCheckOnOpen::stopCheck() {
    if (fetch_.running()) fetch_.stop();
    taken_ = true;
}

void DrawsCheckOnOpen::checkEnded() {
    progress_->hide();
    if (taken_) return;  // stopped, or another lottery came
    const ResultsFetch& fetch = fetch_.result();
    // A run may finish with a Ready plan just as Stop is pressed; stopped_ still discards it.
    if (stopped_ || fetch.outcome == ResultsFetch::Outcome::Stopped) {
        taken_ = true;
        showStatus(tr("The check for new draws was stopped; the history is unchanged."));
        return;
    }
    if (fetch.outcome != ResultsFetch::Outcome::Ready) {
        taken_ = true;
        showStatus(tr("The check for new draws failed: %1").arg(fromCore(fetch.problem)));
        return;
    }
    if (fetch.plan.fresh == 0) {
        taken_ = true;
        showStatus(tr("%1 has no new draws.").arg(checkedName_));
        return;
    }
    takeDraws();
}

void DrawsCheckOnOpen::takeDraws() {
    // The retry timer can fire after stopCheck or a change of lottery, and then there is nothing
    // left to take.
    if (taken_) return;
    Workspace& ws = c_.workspace();
    // A dialog may be editing the history: the draws wait for it to close.
    const CKelFilt* filters = c_.frame().filtersWindow();
    if (QApplication::activeModalWidget() || (filters && filters->busy())) {
        // taken_ stays false during the wait, and the attempts go on every half second until the
        // way is free.
        QTimer::singleShot(kRetryMilliseconds, this, &DrawsCheckOnOpen::takeDraws);
        return;
    }
    // Set before the commit, so that another call cannot merge the same plan twice.
    taken_ = true;
    const ResultsFetch& fetch = fetch_.result();
    // The lottery or history may have changed during the download or the wait. Then, as in
    // selected draw mode, nothing is merged and the message only gives the number of new draws.
    if (!fetch_.stillFits(ws) || ws.selectedDrawMode()) {
        showStatus(fetch.plan.fresh == 1
                       ? tr("%1 has a new draw; Update Draws brings it in.").arg(checkedName_)
                       : tr("%1 has %2 new draws; Update Draws brings them in.")
                             .arg(checkedName_)
                             .arg(fetch.plan.fresh));
        return;
    }
    const ResultsFetchReport r = commitResultsFetch(ws, fetch, HistoryMerge::Duplicates::RejectAll);
    c_.refreshAll();
    c_.updateCommands();
    showStatus(fromCore(r.message));
}

void DrawsCheckOnOpen::showStatus(const QString& text) {
    c_.frame().statusBar()->showMessage(text, kStatusMilliseconds);
}

}  // namespace sorvanta::gui
