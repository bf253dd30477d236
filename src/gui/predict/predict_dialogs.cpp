#include "gui/predict/predict_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/base/task.h"
#include "core/filters/catalogue.h"
#include "core/lottery/lottery_file.h"
#include "gui/filters/build_dialogs.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/task_relay.h"

namespace sorvanta::gui {

namespace {

// The progress of runPredictWork.
class PredictProgressDialog : public CKelProgressDlg {
public:
    PredictProgressDialog(const QString& caption, std::function<void()> onStop, QWidget* parent)
        : CKelProgressDlg(parent) {
        setObjectName(QStringLiteral("predictProgressDialog"));
        setWindowTitle(caption);
        setModal(true);
        step_ = new QLabel(caption, this);
        step_->setObjectName(QStringLiteral("predictStep"));
        step_->setAlignment(Qt::AlignCenter);
        bar_ = new PercentBar(this);
        bar_->setObjectName(QStringLiteral("predictBar"));
        stop_ = makeStopButton(std::move(onStop));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(step_);
        layout->addWidget(bar_);
        layout->addWidget(stop_, 0, Qt::AlignHCenter);
        setMinimumWidth(420);
    }
    void setStep(const QString& text) { step_->setText(text); }
    void setPercent(int percent) { bar_->setPercent(percent); }
    void finish() {
        markFinished();
        accept();
    }

private:
    QLabel* step_;
    PercentBar* bar_;
};

QString thousands(std::int64_t n) {
    return fromCore(groupThousands(n));
}

}  // namespace

bool runPredictWork(QWidget* parent, const QString& caption,
                    std::function<void(const Progress&)> body) {
    TaskRelay relay;  // outlives the task
    Task task;
    bool stopped = false;
    PredictProgressDialog dialog(
        caption,
        [&task, &stopped] {
            stopped = true;
            task.stop();
        },
        parent);
    QObject::connect(&relay, &TaskRelay::progressed, &dialog,
                     [&dialog](int percent) { dialog.setPercent(percent); });
    QObject::connect(&relay, &TaskRelay::noted, &dialog, &PredictProgressDialog::setStep);
    QObject::connect(&relay, &TaskRelay::finished, &dialog, &PredictProgressDialog::finish);
    task.start([body = std::move(body)](Task::Control& control) { body(control.reporter()); },
               relay.begin());
    dialog.exec();
    task.join();
    return !stopped;
}

// --- Winning filters ----------------------------------------------------------

CKelWinFiltSetup::CKelWinFiltSetup(int basis, int drawCount, QWidget* parent) : CKelDlg(parent) {
    setObjectName(QStringLiteral("winningFiltersSetupDialog"));
    setWindowTitle(QStringLiteral("Winning Filters - Set Up"));
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("basisCombo"));
    for (const std::string& s : winningFilterBasisChoices(drawCount))
        combo_->addItem(QString::fromStdString(s));
    combo_->setCurrentIndex(std::clamp(basis - 2, 0, std::max(0, combo_->count() - 1)));
    apply_ = new QPushButton(QStringLiteral("&Apply"), this);
    apply_->setObjectName(QStringLiteral("applyButton"));
    apply_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    connect(apply_, &QPushButton::clicked, this, [this] {
        // The search that follows may take long: no second press.
        apply_->setEnabled(false);
        cancel_->setEnabled(false);
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Base winning filters on"), this));
    layout->addWidget(combo_);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(apply_);
    row->addWidget(cancel_);
    layout->addLayout(row);
}

int CKelWinFiltSetup::basis() const {
    return combo_->currentIndex() + 2;
}

CKelWinFilters::CKelWinFilters(const Catalogue& catalogue, int failTolerance, int minFailures,
                               Actions actions, QWidget* parent)
    : CKelDlg(parent),
      catalogue_(catalogue),
      actions_(std::move(actions)),
      failTolerance_(failTolerance),
      minFailures_(minFailures) {
    setObjectName(QStringLiteral("winningFiltersDialog"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("winningFiltersList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setColumnCount(7);
    list_->setHeaderLabels({QStringLiteral("Filters\nin set"), QStringLiteral("Jackpots\ncovered"),
                            QStringLiteral("Draw\nhistory"), QString(), QString(), QString(),
                            QString()});
    list_->header()->setDefaultAlignment(Qt::AlignCenter);
    for (int c = 0; c < 7; ++c) list_->setColumnWidth(c, c < 2 ? 80 : 60);
    list_->setMinimumSize(520, 260);
    groups_ = new QLabel(this);
    groups_->setObjectName(QStringLiteral("winningFilterGroups"));
    groups_->setWordWrap(true);
    groups_->setMinimumHeight(48);
    groups_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("winningFiltersCount"));
    load_ = new QPushButton(QStringLiteral("&Load Filters"), this);
    load_->setObjectName(QStringLiteral("loadFiltersButton"));
    setUp_ = new QPushButton(QStringLiteral("&Set Up..."), this);
    setUp_->setObjectName(QStringLiteral("setUpButton"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { showGroups(); });
    connect(load_, &QPushButton::clicked, this, [this] {
        const int row = list_->indexOfTopLevelItem(list_->currentItem());
        if (row < 0 || !actions_.load) return;
        actions_.load(sets_[static_cast<size_t>(row)]);
    });
    connect(setUp_, &QPushButton::clicked, this, [this] {
        if (!actions_.setUp || !actions_.search) return;
        const int basis = actions_.setUp();
        if (basis == 0) return;
        auto found = actions_.search();
        if (found) setSets(std::move(*found), basis);
    });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(load_);
    buttons->addWidget(setUp_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* top = new QHBoxLayout;
    top->addWidget(list_, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(groups_);
    layout->addWidget(count_);
}

void CKelWinFilters::setSets(std::vector<WinningFilterSet> sets, int basis) {
    sets_ = std::move(sets);
    basis_ = basis;
    setWindowTitle(QString::fromStdString(winningFiltersCaption(basis)));
    list_->clear();
    for (const WinningFilterSet& s : sets_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, QString::number(s.filterCount));
        item->setText(1, QString::number(s.jackpotsCovered));
        bool ended = false;
        for (int i = 0; i < 5; ++i) {
            const int p = s.coveredDraws[static_cast<size_t>(i)];
            ended = ended || p == 0;
            item->setText(2 + i, ended ? QStringLiteral("-") : QString::number(p));
        }
        for (int c = 0; c < 7; ++c) item->setTextAlignment(c, Qt::AlignCenter);
    }
    if (!sets_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
    load_->setEnabled(!sets_.empty());
    count_->setText(QStringLiteral("%1 filter sets allowing between %2 and %3 filters to fail.")
                        .arg(sets_.size())
                        .arg(minFailures_)
                        .arg(failTolerance_));
    showGroups();
}

void CKelWinFilters::showGroups() {
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0) {
        groups_->setText(sets_.empty() ? QStringLiteral("No filter set covers enough of the draws.")
                                       : QString());
        return;
    }
    QStringList parts;
    const WinningFilterSet& s = sets_[static_cast<size_t>(row)];
    for (int c = 0; c < kGroupCategoryCount; ++c) {
        const int g = s.groups[static_cast<size_t>(c)];
        if (g >= 0)
            parts << fromCore(std::string(catalogue_.categoryName(c))) + QStringLiteral(" ") +
                         fromCore(catalogue_.groupLabel(c, g));
    }
    groups_->setText(parts.join(QStringLiteral(";  ")));
}

// --- Hot and cold ------------------------------------------------------------

CKelHotCold::CKelHotCold(int overduePercent, QWidget* parent) : CKelDlg(parent) {
    setObjectName(QStringLiteral("hotColdDialog"));
    setWindowTitle(QStringLiteral("Hot and Cold Filters"));
    const struct {
        PassKind kind;
        const char* text;
        const char* name;
    } kButtons[] = {{PassKind::Cold, "&Cold Filters", "coldButton"},
                    {PassKind::Neutral, "&Neutral Filters", "neutralButton"},
                    {PassKind::Overdue, "&Overdue Filters", "overdueButton"},
                    {PassKind::LongOverdue, "&Long Overdue", "longOverdueButton"}};
    auto* column = new QVBoxLayout;
    for (size_t i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(kButtons[i].text), this);
        b->setObjectName(QString::fromLatin1(kButtons[i].name));
        b->setMinimumWidth(150);
        const PassKind kind = kButtons[i].kind;
        connect(b, &QPushButton::clicked, this, [this, kind] {
            kind_ = kind;
            accept();
        });
        buttons_[i] = b;
        column->addWidget(b);
    }
    column->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(cancel);

    auto* group = new QGroupBox(QStringLiteral("Define overdue filters"), this);
    auto* g = new QVBoxLayout(group);
    g->addWidget(new QLabel(QStringLiteral("If N draws have passed since a filter\n"
                                           "was last drawn, then it is 'Overdue'\n"
                                           "if N is greater than expected by:"),
                            group));
    spin_ = new QSpinBox(group);
    spin_->setObjectName(QStringLiteral("overduePercentSpin"));
    spin_->setRange(-50, 100);
    spin_->setValue(std::clamp(overduePercent, -50, 100));
    auto* row = new QHBoxLayout;
    row->addWidget(spin_);
    row->addWidget(new QLabel(QStringLiteral("percent."), group));
    row->addStretch();
    g->addLayout(row);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(column);
}

int CKelHotCold::overduePercent() const {
    return spin_->value();
}

QPushButton* CKelHotCold::kindButton(PassKind kind) const {
    const int i = static_cast<int>(kind) - static_cast<int>(PassKind::Cold);
    return i >= 0 && i < 4 ? buttons_[static_cast<size_t>(i)] : nullptr;
}

// --- Pass filters -------------------------------------------------------------

CKelPassFilters::CKelPassFilters(
    PassKind kind, const PassCounts& won, int active, const QString& lineText,
    const std::array<bool, kPassRows>& checked,
    std::function<void(const Progress&, const std::function<void(int, std::int64_t)>&)> countLines,
    QWidget* parent)
    : CKelDlg(parent), active_(std::min(active, kPassRows - 1)) {
    setObjectName(QStringLiteral("passFiltersDialog"));
    setWindowTitle(QStringLiteral("Select number of filters categories  to pass"));
    auto* caption = new QLabel(QString::fromStdString(passFiltersCaption(kind)), this);
    caption->setObjectName(QStringLiteral("passFiltersCaption"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    auto* line = new QLabel(lineText, this);
    line->setObjectName(QStringLiteral("passFiltersLine"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    for (int half = 0; half < 2; ++half) {
        const int col = half * 4;
        grid->addWidget(new QLabel(QStringLiteral("Correct Filter Cats"), this), 0, col);
        grid->addWidget(new QLabel(QStringLiteral("Jackpots Won"), this), 0, col + 1);
        grid->addWidget(new QLabel(QStringLiteral("Build Lines"), this), 0, col + 2);
    }
    grid->setColumnMinimumWidth(3, 24);
    for (int k = 0; k < kPassRows; ++k) {
        const int half = k < 13 ? 0 : 1;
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
    auto* ask = new QLabel(
        QStringLiteral(
            "Select the number of correct filter categories you expect for  the next draw"),
        this);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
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
    auto counting = relay->bind(
        [this](int k, int percent, std::int64_t count) { rowCounting(k, percent, count); });
    auto counted = relay->bind([this](int k, std::int64_t n) { rowCounted(k, n); });
    task_ = std::make_unique<Task>();
    const int rows = active_ + 1;
    task_->start(
        [countLines = std::move(countLines), counting, counted, rows](Task::Control& control) {
            Progress progress;
            progress.running = &control.flag();
            // The running count of the row under way, about ten times a second.
            auto last = std::chrono::steady_clock::now() - std::chrono::seconds(1);
            progress.report = [&control, counting, rows, last](int percent,
                                                               std::int64_t count) mutable {
                const auto now = std::chrono::steady_clock::now();
                if (now - last < std::chrono::milliseconds(100)) return;
                last = now;
                // The per cent of the whole run back to the row's own.
                const int row = std::min(rows - 1, percent * rows / 100);
                const int from = row * 100 / rows, to = (row + 1) * 100 / rows;
                const int own = to > from ? (percent - from) * 100 / (to - from) : 0;
                control.report([&] { counting(row, own, count); });
            };
            countLines(progress, [&control, counted](int k, std::int64_t n) {
                control.report([&] { counted(k, n); });
            });
        });
}

CKelPassFilters::~CKelPassFilters() {
    stopCounting();
}

void CKelPassFilters::stopCounting() {
    if (task_) task_->stop();
}

void CKelPassFilters::rowCounting(int k, int percent, std::int64_t count) {
    if (k < 0 || k > active_ || k <= lastCounted_) return;
    lines_[static_cast<size_t>(k)]->setText(thousands(count));
    lines_[static_cast<size_t>(k)]->setPercent(std::clamp(percent, 0, 100));
}

void CKelPassFilters::rowCounted(int k, std::int64_t lines) {
    if (k < 0 || k > active_) return;
    lastCounted_ = std::max(lastCounted_, k);
    lines_[static_cast<size_t>(k)]->setPercent(-1);
    lines_[static_cast<size_t>(k)]->setText(thousands(lines));
    if (k == active_) counted_ = true;
}

void CountLabel::setPercent(int percent) {
    if (percent_ == percent) return;
    percent_ = percent;
    update();
}

void CountLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (percent_ < 0) return;
    // A 4-pixel bar across the middle of the cell, in a frame of the base colour.
    QPainter p(this);
    const QRect frame(0, height() / 2 - 3, width() - 1, 5);
    p.setPen(palette().color(QPalette::Base));
    p.drawRect(frame);
    p.fillRect(QRect(frame.left() + 1, frame.top() + 1, (frame.width() - 1) * percent_ / 100, 4),
               palette().color(QPalette::Highlight));
}

PassChoice CKelPassFilters::choice() const {
    std::array<bool, kPassRows> rows{};
    for (int k = 0; k <= active_; ++k)
        rows[static_cast<size_t>(k)] = boxes_[static_cast<size_t>(k)]->isChecked();
    return passChoiceFromRows(rows, active_);
}

// --- Group filters ----------------------------------------------------------

CKelGroupFilters::CKelGroupFilters(QWidget* parent) : CKelDlg(parent) {
    setObjectName(QStringLiteral("groupFiltersDialog"));
    setWindowTitle(QStringLiteral("Group Filters"));
    auto* text =
        new QLabel(QStringLiteral("Group filters can be loaded from the Winning Filters tool,\n"
                                  "which lists the sets of group filters that would have won\n"
                                  "the most jackpots in recent draws.\n\n"
                                  "Or they can be made from hot and cold filters: every group\n"
                                  "that is cold, neutral, overdue or long overdue now."),
                   this);
    auto* hot = new QPushButton(QStringLiteral("&Hot/Cold Filters"), this);
    hot->setObjectName(QStringLiteral("hotColdButton"));
    auto* winning = new QPushButton(QStringLiteral("&Winning Filters"), this);
    winning->setObjectName(QStringLiteral("winningButton"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(hot, &QPushButton::clicked, this, [this] { done(kHotCold); });
    connect(winning, &QPushButton::clicked, this, [this] { done(kWinning); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(hot);
    row->addWidget(winning);
    row->addStretch();
    row->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(row);
}

// --- One Click ---------------------------------------------------------------

CKelOneClickOptions::CKelOneClickOptions(const std::vector<OneClickRange>& ranges, QWidget* parent)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("oneClickOptionsDialog"));
    setWindowTitle(QStringLiteral("One Click Options"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QButtonGroup(this);
    for (int c = 2; c <= 5; ++c) {
        auto* b = new QRadioButton(QStringLiteral("%1 correct").arg(c), this);
        b->setObjectName(QStringLiteral("target%1").arg(c));
        targets_[static_cast<size_t>(c - 2)] = b;
        group->addButton(b, c);
        const auto it = std::find_if(ranges.begin(), ranges.end(),
                                     [c](const OneClickRange& r) { return r.correct == c; });
        if (it == ranges.end()) {
            b->hide();
            continue;
        }
        b->setText(QString::fromStdString(oneClickChoiceText(*it)));
        layout->addWidget(b);
    }
    targets_[0]->setChecked(true);
    layout->addWidget(okCancelButtons());
}

int CKelOneClickOptions::target() const {
    for (int c = 2; c <= 5; ++c)
        if (targets_[static_cast<size_t>(c - 2)]->isChecked()) return c;
    return 2;
}

CKelOneClickResults::CKelOneClickResults(const OneClickLines& built,
                                         const std::vector<OneClickRange>& ranges, int target,
                                         std::int64_t entries, std::function<void()> backtest,
                                         QWidget* parent)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("oneClickResultsDialog"));
    setWindowTitle(QStringLiteral("One Click Prediction"));
    auto* table = new QTableWidget(static_cast<int>(built.stages.size()), 5, this);
    table->setObjectName(QStringLiteral("oneClickStages"));
    table->setHorizontalHeaderLabels({QStringLiteral("Pass"), QStringLiteral("Filters"),
                                      QStringLiteral("Groups"), QStringLiteral("Accepted"),
                                      QStringLiteral("Lines left")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    int row = 0;
    for (const OneClickStage& s : built.stages) {
        QStringList accepted;
        for (int k = 0; k < kPassRows; ++k)
            if (s.tolerance.passCountAllowed[static_cast<size_t>(k)])
                accepted << QString::number(k);
        const QString status = s.status == PassKind::Cold      ? QStringLiteral("Cold")
                               : s.status == PassKind::Neutral ? QStringLiteral("Neutral")
                                                               : QStringLiteral("Overdue");
        const QStringList cells = {
            QString::number(s.pass), status, QString::number(s.selectedGroups),
            accepted.join(QStringLiteral(", ")) + QStringLiteral(" correct"),
            s.skipped ? QStringLiteral("(none in status)") : thousands(s.lines)};
        for (int c = 0; c < cells.size(); ++c)
            table->setItem(row, c, new QTableWidgetItem(cells[c]));
        ++row;
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMinimumSize(520, 200);
    QStringList rangeLines;
    for (const OneClickRange& r : ranges)
        rangeLines << QString::fromStdString(oneClickChoiceText(r));
    auto* rangesLabel = new QLabel(rangeLines.join(QLatin1Char('\n')), this);
    auto* result = new QLabel(
        QStringLiteral(
            "%1 entries for at least %2 correct are now the current lines (from %3 built).")
            .arg(thousands(entries))
            .arg(target)
            .arg(thousands(built.lines.count())),
        this);
    result->setObjectName(QStringLiteral("oneClickResult"));
    QFont bold = result->font();
    bold.setBold(true);
    result->setFont(bold);
    backtest_ = new QPushButton(QStringLiteral("&Back-test..."), this);
    backtest_->setObjectName(QStringLiteral("backtestButton"));
    connect(backtest_, &QPushButton::clicked, this, [backtest] {
        if (backtest) backtest();
    });
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* row2 = new QHBoxLayout;
    row2->addWidget(backtest_);
    row2->addStretch();
    row2->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table, 1);
    layout->addWidget(rangesLabel);
    layout->addWidget(result);
    layout->addLayout(row2);
}

// --- Back-test ---------------------------------------------------------------

CKelBacktest::CKelBacktest(
    const LotteryDefinition& lottery, BacktestSettings settings,
    std::function<std::optional<BacktestReport>(const BacktestSettings&)> run, QWidget* parent)
    : CKelDlg(parent), lottery_(lottery), settings_(settings), runner_(std::move(run)) {
    setObjectName(QStringLiteral("backtestDialog"));
    setWindowTitle(QStringLiteral("Back-test"));
    method_ = new QComboBox(this);
    method_->setObjectName(QStringLiteral("methodCombo"));
    for (BacktestMethod m :
         {BacktestMethod::OneClick, BacktestMethod::HotCold, BacktestMethod::WinningFilters})
        method_->addItem(QString::fromStdString(backtestMethodName(m)), static_cast<int>(m));
    method_->setCurrentIndex(static_cast<int>(settings.method));
    draws_ = new QSpinBox(this);
    draws_->setObjectName(QStringLiteral("drawsSpin"));
    draws_->setRange(1, 200);
    draws_->setValue(settings.draws);
    target_ = new QSpinBox(this);
    target_->setObjectName(QStringLiteral("targetSpin"));
    target_->setRange(2, lottery.ballsDrawn == 6 ? 5 : 4);
    target_->setValue(std::clamp(settings.target, 2, target_->maximum()));
    run_ = new QPushButton(QStringLiteral("&Run"), this);
    run_->setObjectName(QStringLiteral("runButton"));
    table_ = new QTableWidget(0, 8, this);
    table_->setObjectName(QStringLiteral("backtestTable"));
    QStringList heads;
    for (const std::string& h : backtestHeader(lottery)) heads << QString::fromStdString(h);
    table_->setHorizontalHeaderLabels(heads);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setMinimumSize(860, 300);
    summary_ = new QLabel(QStringLiteral("Each of the last draws is predicted from the draws "
                                         "before it, next to as many random lines."),
                          this);
    summary_->setObjectName(QStringLiteral("backtestSummary"));
    summary_->setWordWrap(true);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(run_, &QPushButton::clicked, this, [this] {
        settings_.method = static_cast<BacktestMethod>(method_->currentData().toInt());
        settings_.draws = draws_->value();
        settings_.target = target_->value();
        if (!runner_) return;
        const auto report = runner_(settings_);
        if (report) showReport(*report);
    });
    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(QStringLiteral("Method:"), this));
    controls->addWidget(method_);
    controls->addWidget(new QLabel(QStringLiteral("Last draws:"), this));
    controls->addWidget(draws_);
    controls->addWidget(new QLabel(QStringLiteral("One Click target (correct):"), this));
    controls->addWidget(target_);
    controls->addStretch();
    controls->addWidget(run_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(summary_, 1);
    bottom->addWidget(close, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(table_, 1);
    layout->addLayout(bottom);
}

void CKelBacktest::showReport(const BacktestReport& report) {
    table_->setRowCount(static_cast<int>(report.draws.size()) + 1);
    int row = 0;
    auto put = [this](int r, const std::vector<std::string>& cells, bool bold) {
        for (size_t c = 0; c < cells.size() && c < 8; ++c) {
            auto* item = new QTableWidgetItem(fromCore(cells[c]));
            if (bold) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            if (c == 0 || c == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, static_cast<int>(c), item);
        }
    };
    for (const BacktestDraw& d : report.draws)
        put(row++, backtestRow(d, lottery_, report.linePrice), false);
    put(row,
        {"Total", "", "", std::to_string(report.methodTotal.lines),
         backtestHits(report.methodTotal, lottery_),
         moneyText(lottery_, std::llround(report.methodTotal.won), true),
         backtestHits(report.randomTotal, lottery_),
         moneyText(lottery_, std::llround(report.randomTotal.won), true)},
        true);
    table_->resizeColumnsToContents();
    summary_->setText(fromCore(backtestSummary(report, lottery_)));
}

}  // namespace sorvanta::gui
