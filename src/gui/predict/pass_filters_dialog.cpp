/*
 * Lets the user tick how many filter categories may be correct, while a worker counts the lines
 * that each number of correct categories would build. The constructor makes the rows, then starts
 * a task whose reports reach rowCounting, for the row under way, and rowCounted, for a finished
 * row, through a relay. active_ bounds the rows in use for the display, the reports and the
 * result. Counting has to stop before the data behind countLines changes or the labels are
 * destroyed. After OK, choice() turns the ticked rows into the result.
 */
#include "gui/predict/pass_filters_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "core/base/task.h"
#include "core/lottery/lottery_file.h"
#include "gui/app/app_translations.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/task_relay.h"

namespace sorvanta::gui {

namespace {

QString thousands(std::int64_t n) {
    return localeCount(n);
}

}  // namespace

// active_ is capped at kPassRows - 1 since it is used as the last index into the row arrays. The
// cap is in place before makeRows and the worker use it.
CKelPassFilters::CKelPassFilters(
    PassKind kind, const PassCounts& won, int active, const QString& lineText,
    const std::array<bool, kPassRows>& checked,
    std::function<void(const Progress&, const std::function<void(int, std::int64_t)>&)> countLines,
    QWidget* parent)
    : CKelDlg(parent), active_(std::min(active, kPassRows - 1)) {
    setObjectName(QStringLiteral("passFiltersDialog"));
    setWindowTitle(tr("Select number of filters categories  to pass"));
    auto* caption = new QLabel(QString::fromStdString(passFiltersCaption(kind)), this);
    caption->setObjectName(QStringLiteral("passFiltersCaption"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    auto* line = new QLabel(lineText, this);
    line->setObjectName(QStringLiteral("passFiltersLine"));
    QGridLayout* grid = makeRows(won, checked);
    auto* ask = new QLabel(
        tr("Select the number of correct filter categories you expect for  the next draw"), this);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    addHelpButton(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        stopCounting();
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(line);
    layout->addLayout(grid);
    layout->addWidget(ask);
    layout->addWidget(buttons);

    // The counts, one row after the other, on a worker.
    // The relay is a child: it outlives the task, which the destructor joins.
    auto* relay = new TaskRelay(this);
    relay->begin();
    // Qt allows widgets to be changed only in the GUI thread, and both handlers set label texts,
    // so the worker is given these bound callables rather than the methods themselves.
    auto counting = relay->bind(
        [this](int k, int percent, std::int64_t count) { rowCounting(k, percent, count); });
    auto counted = relay->bind([this](int k, std::int64_t n) { rowCounted(k, n); });
    task_ = std::make_unique<Task>();
    // The row count is captured by value, which keeps the worker from reading a member of the
    // dialog. Row 0 counts too, so an active count of 6 gives 7 rows.
    const int rows = active_ + 1;
    task_->start(
        [countLines = std::move(countLines), counting, counted, rows](Task::Control& control) {
            Progress progress;
            progress.running = &control.flag();
            // The running count of the row under way, about ten times a second.
            auto last = std::chrono::steady_clock::now() - std::chrono::seconds(1);
            // last starts a second in the past so that the first report passes the time check at
            // once. The lambda is mutable because it keeps its own last between calls.
            progress.report = [&control, counting, rows, last](int percent,
                                                               std::int64_t count) mutable {
                const auto now = std::chrono::steady_clock::now();
                // Reports that come too soon are dropped, not queued. No final figure is lost by
                // this, because finished rows are reported through the other callback, which has
                // no time limit.
                if (now - last < std::chrono::milliseconds(100)) return;
                last = now;
                // The per cent of the whole run back to the row's own.
                const int row = std::min(rows - 1, percent * rows / 100);
                // With 7 rows, 50 per cent of the run falls in row 3, which spans 42 to 57, and so
                // becomes (50 - 42) * 100 / 15 = 53 per cent of that row. At 100 per cent the min
                // above keeps the index on the last row.
                const int from = row * 100 / rows, to = (row + 1) * 100 / rows;
                const int own = to > from ? (percent - from) * 100 / (to - from) : 0;
                // The inner lambda refers to locals of this call, so it is valid only until the
                // call returns.
                control.report([&] { counting(row, own, count); });
            };
            countLines(progress, [&control, counted](int k, std::int64_t n) {
                control.report([&] { counted(k, n); });
            });
        });
}

// The rows of the counts of correct categories, in two halves: the row's box, the
// jackpots won and the lines built; the rows past the active count are hidden.
QGridLayout* CKelPassFilters::makeRows(const PassCounts& won,
                                       const std::array<bool, kPassRows>& checked) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    // Each half takes three columns, 0 to 2 and 4 to 6. Column 3 between them stays empty and gets
    // a minimum width as a gap.
    for (int half = 0; half < 2; ++half) {
        const int col = half * 4;
        grid->addWidget(new QLabel(tr("Correct Filter Cats"), this), 0, col);
        grid->addWidget(new QLabel(tr("Jackpots Won"), this), 0, col + 1);
        grid->addWidget(new QLabel(tr("Build Lines"), this), 0, col + 2);
    }
    grid->setColumnMinimumWidth(3, 24);
    for (int k = 0; k < kPassRows; ++k) {
        const int half = k < 13 ? 0 : 1;
        // Grid row 0 holds the headings. Row 12 of the counts lands in grid row 13 of the left
        // half, and count 13 starts the right half in grid row 1.
        const int row = 1 + (half ? k - 13 : k);
        const int col = half * 4;
        auto* box = new QCheckBox(QStringLiteral("%1").arg(k, 3), this);
        box->setObjectName(QStringLiteral("passRow%1").arg(k));
        auto* w = new QLabel(this);
        w->setObjectName(QStringLiteral("jackpotsWon%1").arg(k));
        w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* l = new CountLabel(this);
        l->setObjectName(QStringLiteral("linesBuilt%1").arg(k));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(90);
        // Past the active count the two labels are hidden, while the box stays in view, disabled
        // and unticked, whatever checked holds for it.
        const bool inUse = k <= active_;
        box->setEnabled(inUse);
        box->setChecked(inUse && checked[static_cast<size_t>(k)]);
        w->setVisible(inUse);
        l->setVisible(inUse);
        if (inUse) w->setText(QStringLiteral("%1").arg(won[static_cast<size_t>(k)], 2));
        boxes_[static_cast<size_t>(k)] = box;
        won_[static_cast<size_t>(k)] = w;
        lines_[static_cast<size_t>(k)] = l;
        grid->addWidget(box, row, col);
        grid->addWidget(w, row, col + 1);
        grid->addWidget(l, row, col + 2);
    }
    return grid;
}

// The counting is stopped here because the base class deletes the child labels after this body,
// and reports write to those labels.
CKelPassFilters::~CKelPassFilters() {
    stopCounting();
}

// Called from OK, from the owner after exec and from the destructor, so it has to bear being
// called more than once.
void CKelPassFilters::stopCounting() {
    if (task_) task_->stop();
}

void CKelPassFilters::rowCounting(int k, int percent, std::int64_t count) {
    // Besides rows out of range, this drops a running report that arrives after its row was
    // finished. Otherwise a late report for row 3 would overwrite the final count and bring the
    // bar back.
    if (k < 0 || k > active_ || k <= lastCounted_) return;
    lines_[static_cast<size_t>(k)]->setText(thousands(count));
    lines_[static_cast<size_t>(k)]->setPercent(std::clamp(percent, 0, 100));
}

void CKelPassFilters::rowCounted(int k, std::int64_t lines) {
    if (k < 0 || k > active_) return;
    // The highest finished row is kept, so an earlier row reported late cannot reopen later ones
    // to running reports.
    lastCounted_ = std::max(lastCounted_, k);
    lines_[static_cast<size_t>(k)]->setPercent(-1);
    lines_[static_cast<size_t>(k)]->setText(thousands(lines));
    // The last row stands for the whole count, which relies on the rows being finished in rising
    // order. A run stopped before that row leaves counted_ false.
    if (k == active_) counted_ = true;
}

void CountLabel::setPercent(int percent) {
    // An unchanged value asks for no repaint, which matters because running reports often repeat
    // the same per cent.
    if (percent_ == percent) return;
    percent_ = percent;
    update();
}

void CountLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (percent_ < 0) return;
    // A 4-pixel bar across the middle of the cell, in a frame of the base colour.
    QPainter p(this);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's size each way,
    // hence width() - 1. In a cell 102 pixels wide the inside of the frame is 100 pixels, so 50
    // per cent fills 50 of them.
    const QRect frame(0, height() / 2 - 3, width() - 1, 5);
    p.setPen(palette().color(QPalette::Base));
    p.drawRect(frame);
    p.fillRect(QRect(frame.left() + 1, frame.top() + 1, (frame.width() - 1) * percent_ / 100, 4),
               palette().color(QPalette::Highlight));
}

PassChoice CKelPassFilters::choice() const {
    // Rows past active_ stay false, so only rows the user could tick reach passChoiceFromRows.
    std::array<bool, kPassRows> rows{};
    for (int k = 0; k <= active_; ++k)
        rows[static_cast<size_t>(k)] = boxes_[static_cast<size_t>(k)]->isChecked();
    return passChoiceFromRows(rows, active_);
}

}  // namespace sorvanta::gui
