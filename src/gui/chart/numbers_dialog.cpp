#include "gui/chart/numbers_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/base/numbered_strings.h"
#include "core/session/draws_in_use.h"
#include "core/session/number_filter_edits.h"
#include "core/session/workspace.h"
#include "gui/chart/chart_print.h"
#include "gui/chart/chart_tasks.h"
#include "gui/chart/chart_view.h"
#include "gui/chart/pair_triad_dialog.h"
#include "gui/chart/winning_sets_dialog.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {

QColor rgb(std::uint32_t v) {
    return QColor(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>(v & 0xFF));
}

// A colour swatch of a class: the front colour with the top and side in small.
QPixmap swatch(RecencyClass cls, int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const auto c = classColours(cls);
    const int d = size / 4;
    p.setPen(Qt::black);
    p.setBrush(rgb(c[1]));
    p.drawPolygon(
        QPolygon({QPoint(0, d), QPoint(d, 0), QPoint(size - 1, 0), QPoint(size - 1 - d, d)}));
    p.setBrush(rgb(c[2]));
    p.drawPolygon(QPolygon({QPoint(size - 1 - d, d), QPoint(size - 1, 0),
                            QPoint(size - 1, size - 1 - d), QPoint(size - 1 - d, size - 1)}));
    p.setBrush(rgb(c[0]));
    p.drawRect(0, d, size - 1 - d, size - 1 - d);
    return pm;
}

int classOfImage(int imageIndex) {
    static const int kClasses[] = {0, 1, 3, 2, 4, 5};
    return imageIndex >= 0 && imageIndex < 6 ? kClasses[imageIndex] : 0;
}

// The chart's help topic; it also opens from the list of lines, far from its
// menu command.
constexpr int kLineSetHelpContext = 58;

}  // namespace

CKelNumbers::CKelNumbers(Workspace& ws, NumberEditorKind kind, int setIndex, QWidget* parent)
    : CKelDlg(parent, 1, false), ws_(ws) {
    setObjectName(QStringLiteral("winningNumbersChart"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    ctx_ = numberEditorContext(ws, kind, setIndex);
    edited_ = ws.filterSet().choice();
    switch (kind) {
        case NumberEditorKind::PairSet:
            barsKind_ = ChartKind::Pairs;
            break;
        case NumberEditorKind::TriadSet:
            barsKind_ = ChartKind::Triads;
            break;
        case NumberEditorKind::Bonus:
            barsKind_ = ChartKind::Bonus;
            break;
        case NumberEditorKind::NumberSet:
            ball_ = editedNumberSet(edited_, ctx_).position;
            break;
        default:
            break;
    }
    range_ = ws.statsRange() > 0 ? ws.statsRange() : ws.drawCount();
    buildControls();
    recompute();
    refresh();
    resize(1180, 660);
}

CKelNumbers::CKelNumbers(Workspace& ws, std::shared_ptr<const LineSetCounts> lines,
                         std::string title, QWidget* parent)
    : CKelDlg(parent, 1, false),
      ws_(ws),
      lines_(std::move(lines)),
      lineSetTitle_(std::move(title)) {
    setObjectName(QStringLiteral("lineSetAnalysis"));
    setAttribute(Qt::WA_DeleteOnClose);
    setHelpContext(kLineSetHelpContext);
    ctx_ = numberEditorContext(ws, NumberEditorKind::Display, 0);
    edited_ = ws.filterSet().choice();
    range_ = ws.drawCount();
    buildControls();
    recompute();
    refresh();
    resize(1180, 660);
}

CKelNumbers::~CKelNumbers() = default;

ChartKind CKelNumbers::chartKind() const {
    return barsKind_;
}

void CKelNumbers::buildControls() {
    const bool editor = ctx_.kind != NumberEditorKind::Display;
    auto* layout = new QVBoxLayout(this);
    addChart(layout, editor);
    addLegend(layout, editor);

    // The controls of the mode.
    auto* controls = new QHBoxLayout;
    layout->addLayout(controls);
    addKindChoice(controls);
    addBallChoice(controls);
    addSetChoice(controls);
    // The limits and the set's own buttons on a row of their own.
    auto* limits = new QHBoxLayout;
    layout->addLayout(limits);
    addLimits(limits);
    limits->addStretch(1);
    if (ctx_.kind == NumberEditorKind::Bonus) {
        auto* text = new QLabel(
            tr("Select bonus balls to be used in building lottery entries.\nIf no bonus balls are "
               "selected, Vandor will draw from\nthe full range of bonus ball values to build "
               "lottery entries."),
            this);
        controls->addWidget(text);
    }
    controls->addStretch(1);

    // The bottom row: range, zoom, print and the closing buttons.
    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    addBottomRow(bottom, editor);
}

// The summary above the chart, the chart and the text of the bar under the mouse.
void CKelNumbers::addChart(QVBoxLayout* layout, bool editor) {
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("chartSummary"));
    summary_->setWordWrap(true);
    summary_->setMinimumHeight(fontMetrics().height() * 2 + 4);
    layout->addWidget(summary_);

    chart_ = new ChartView(this);
    chart_->setClickable(editor);
    layout->addWidget(chart_, 1);
    connect(chart_, &ChartView::clicked, this, &CKelNumbers::clickBar);
    connect(chart_, &ChartView::hovered, this, [this](int i) {
        if (i < 0 || i >= static_cast<int>(figures_.bars.size())) {
            hover_->clear();
            return;
        }
        const size_t e =
            figures_.expected.size() == figures_.bars.size() ? static_cast<size_t>(i) : 0;
        const double expected = figures_.expected.empty() ? 0.0 : figures_.expected[e];
        hover_->setText(
            fromCore(barText(figures_, figures_.bars[static_cast<size_t>(i)], expected)));
    });

    hover_ = new QLabel(this);
    hover_->setObjectName(QStringLiteral("chartHover"));
    hover_->setMinimumHeight(fontMetrics().height() + 4);
    hover_->setFrameShape(QFrame::StyledPanel);
    hover_->setFrameShadow(QFrame::Sunken);
    layout->addWidget(hover_);
}

// The legend: a colour and text per class; buttons in the editors.
void CKelNumbers::addLegend(QVBoxLayout* layout, bool editor) {
    auto* legend = new QGridLayout;
    legend->setHorizontalSpacing(6);
    for (int c = 0; c < kRecencyClassCount; ++c) {
        auto* text = new QLabel(fromUtf8(legendText(static_cast<RecencyClass>(c),
                                                    ws_.recencyThresholds(), TextLanguage::User)),
                                this);
        text->setObjectName(QStringLiteral("legendText%1").arg(c));
        legendTexts_[static_cast<size_t>(c)] = text;
        QWidget* mark = nullptr;
        if (editor) {
            auto* button = new CKelButton(10001 + c, this, this);
            button->setToolTip(tr("Select or deselect every bar of this colour"));
            connect(button, &QAbstractButton::clicked, this, [this, c] { pressLegend(c); });
            legendButtons_[static_cast<size_t>(c)] = button;
            mark = button;
        } else {
            auto* label = new QLabel(this);
            label->setPixmap(swatch(static_cast<RecencyClass>(c), 16));
            legendSwatches_[static_cast<size_t>(c)] = label;
            mark = label;
        }
        legend->addWidget(mark, c / 3, (c % 3) * 2);
        legend->addWidget(text, c / 3, (c % 3) * 2 + 1);
        legend->setColumnStretch((c % 3) * 2 + 1, 1);
    }
    layout->addLayout(legend);
}

// Numbers, pairs or triads (the display and the bankers), and the bankers' hint.
void CKelNumbers::addKindChoice(QHBoxLayout* controls) {
    if (ctx_.kind == NumberEditorKind::Display || ctx_.kind == NumberEditorKind::Bankers) {
        auto* group = new QButtonGroup(this);
        const char* names[] = {QT_TR_NOOP("&Numbers"), QT_TR_NOOP("P&airs"), QT_TR_NOOP("&Triads")};
        const ChartKind kinds[] = {ChartKind::Numbers, ChartKind::Pairs, ChartKind::Triads};
        for (int i = 0; i < 3; ++i) {
            auto* r = new QRadioButton(tr(names[i]), this);
            r->setObjectName(QStringLiteral("kindRadio%1").arg(i));
            group->addButton(r, i);
            controls->addWidget(r);
            kindRadios_[static_cast<size_t>(i)] = r;
            const ChartKind k = kinds[i];
            connect(r, &QRadioButton::clicked, this, [this, k] { chooseChartKind(k); });
        }
        kindRadios_[0]->setChecked(true);
        controls->addSpacing(12);
    }
    if (ctx_.kind == NumberEditorKind::Bankers) {
        auto* hint = new QLabel(tr("Select up to %1 bankers").arg(ctx_.ballsDrawn - 1), this);
        controls->addWidget(hint);
        controls->addSpacing(12);
    }
}

// The ball position (the display and a number set) and the number sets' browser.
void CKelNumbers::addBallChoice(QHBoxLayout* controls) {
    if (ctx_.kind == NumberEditorKind::Display || ctx_.kind == NumberEditorKind::NumberSet) {
        auto* label = new QLabel(ctx_.kind == NumberEditorKind::Display ? tr("Statistics for ball")
                                                                        : tr("Apply to ball"),
                                 this);
        ballList_ = new QComboBox(this);
        ballList_->setObjectName(QStringLiteral("ballList"));
        ballList_->addItem(ctx_.kind == NumberEditorKind::Display ? tr("All") : tr("Any"));
        for (int b = 1; b <= ctx_.ballsDrawn; ++b) ballList_->addItem(QString::number(b));
        ballList_->setCurrentIndex(ball_);
        label->setBuddy(ballList_);
        controls->addWidget(label);
        controls->addWidget(ballList_);
        connect(ballList_, &QComboBox::activated, this, [this](int i) { chooseBall(i); });
        controls->addSpacing(12);
    }
    if (ctx_.kind == NumberEditorKind::NumberSet) {
        previousSet_ = new QPushButton(tr("&Previous Set"), this);
        previousSet_->setObjectName(QStringLiteral("previousSetButton"));
        nextSet_ = new QPushButton(tr("Ne&xt Set"), this);
        nextSet_->setObjectName(QStringLiteral("nextSetButton"));
        setNumber_ = new QLabel(this);
        setNumber_->setObjectName(QStringLiteral("setNumber"));
        lock_ = new QCheckBox(tr("&Lock"), this);
        lock_->setObjectName(QStringLiteral("lockBox"));
        connect(previousSet_, &QPushButton::clicked, this,
                [this] { chooseSet(ctx_.setIndex - 1); });
        connect(nextSet_, &QPushButton::clicked, this, [this] { chooseSet(ctx_.setIndex + 1); });
        connect(lock_, &QCheckBox::toggled, this, [this](bool on) {
            if (!updating_) editedNumberSet(edited_, ctx_).mustPass = on ? 1 : 0;
        });
        controls->addWidget(previousSet_);
        controls->addWidget(setNumber_);
        controls->addWidget(nextSet_);
        controls->addWidget(lock_);
        controls->addSpacing(12);
    }
}

// The three pair or triad sets and "New Pair" / "New Triad".
void CKelNumbers::addSetChoice(QHBoxLayout* controls) {
    if (ctx_.kind == NumberEditorKind::PairSet || ctx_.kind == NumberEditorKind::TriadSet) {
        auto* group = new QButtonGroup(this);
        const char* names[] = {QT_TR_NOOP("Set &1"), QT_TR_NOOP("Set &2"), QT_TR_NOOP("Set &3")};
        for (int i = 0; i < 3; ++i) {
            auto* r = new QRadioButton(tr(names[i]), this);
            r->setObjectName(QStringLiteral("setRadio%1").arg(i));
            group->addButton(r, i);
            controls->addWidget(r);
            setRadios_[static_cast<size_t>(i)] = r;
            connect(r, &QRadioButton::clicked, this, [this, i] { chooseSet(i); });
        }
        setRadios_[static_cast<size_t>(ctx_.setIndex)]->setChecked(true);
        newPair_ = new QPushButton(
            ctx_.kind == NumberEditorKind::PairSet ? tr("&New Pair") : tr("New &Triad"), this);
        newPair_->setObjectName(QStringLiteral("newPairButton"));
        connect(newPair_, &QPushButton::clicked, this, &CKelNumbers::newPairOrTriad);
        controls->addWidget(newPair_);
        controls->addSpacing(12);
    }
}

// "Include no more than ... and at least" of a set, and a number set's buttons.
void CKelNumbers::addLimits(QHBoxLayout* limits) {
    if (ctx_.kind == NumberEditorKind::NumberSet || ctx_.kind == NumberEditorKind::PairSet ||
        ctx_.kind == NumberEditorKind::TriadSet) {
        noMoreThan_ = new QSpinBox(this);
        noMoreThan_->setObjectName(QStringLiteral("noMoreThanSpin"));
        atLeast_ = new QSpinBox(this);
        atLeast_->setObjectName(QStringLiteral("atLeastSpin"));
        limits->addWidget(new QLabel(tr("Include no more than"), this));
        limits->addWidget(noMoreThan_);
        limits->addWidget(new QLabel(tr("and at least"), this));
        limits->addWidget(atLeast_);
        auto changed = [this] {
            if (!updating_) setLimits(noMoreThan_->value(), atLeast_->value());
        };
        connect(noMoreThan_, &QSpinBox::valueChanged, this, changed);
        connect(atLeast_, &QSpinBox::valueChanged, this, changed);
        limits->addSpacing(12);
    }
    if (ctx_.kind == NumberEditorKind::NumberSet) {
        winningSetsButton_ = new QPushButton(tr("&Winning Sets"), this);
        winningSetsButton_->setObjectName(QStringLiteral("winningSetsButton"));
        addLinesButton_ = new QPushButton(tr("&Add Lines"), this);
        addLinesButton_->setObjectName(QStringLiteral("addLinesButton"));
        addLinesButton_->setEnabled(!ws_.filterSet().lines.empty());
        connect(winningSetsButton_, &QPushButton::clicked, this, &CKelNumbers::showWinningSets);
        connect(addLinesButton_, &QPushButton::clicked, this, &CKelNumbers::addLines);
        limits->addWidget(winningSetsButton_);
        limits->addWidget(addLinesButton_);
    }
}

// The range of draws, Zoom, Print and the closing buttons.
void CKelNumbers::addBottomRow(QHBoxLayout* bottom, bool editor) {
    rangeList_ = new QComboBox(this);
    rangeList_->setObjectName(QStringLiteral("rangeList"));
    // The usual counts at any history length; any other count can be typed.
    rangeList_->setEditable(true);
    rangeList_->setInsertPolicy(QComboBox::NoInsert);
    fillRangeList();
    rangeList_->setEnabled(ws_.drawCount() > 0);
    rangeList_->setVisible(!lines_);
    rangeList_->setMaxVisibleItems(20);
    connect(rangeList_, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < static_cast<int>(rangeCounts_.size()))
            chooseRange(rangeCounts_[static_cast<size_t>(i)]);
    });
    connect(rangeList_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        const int count = typedDrawCount(toUtf8(rangeList_->currentText()));
        if (count > 0)
            chooseRange(count);
        else
            fillRangeList();  // nothing usable typed: the range in use is shown again
    });
    bottom->addWidget(rangeList_);
    zoomButton_ = new QPushButton(tr("&Zoom"), this);
    zoomButton_->setObjectName(QStringLiteral("zoomButton"));
    connect(zoomButton_, &QPushButton::clicked, this, &CKelNumbers::toggleZoom);
    bottom->addWidget(zoomButton_);
    if (!editor) {
        printButton_ = new QPushButton(tr("&Print"), this);
        printButton_->setObjectName(QStringLiteral("printButton"));
        connect(printButton_, &QPushButton::clicked, this, &CKelNumbers::print);
        bottom->addWidget(printButton_);
    }
    bottom->addStretch(1);
    if (editor) {
        bottom->addWidget(okCancelButtons());
    } else {
        auto* close = new QPushButton(tr("&Close"), this);
        close->setObjectName(QStringLiteral("closeButton"));
        connect(close, &QPushButton::clicked, this, &QDialog::reject);
        bottom->addWidget(close);
    }
}

void CKelNumbers::recompute() {
    ChartRequest r;
    r.kind = chartKind();
    r.range = range_;
    r.ballPosition = r.kind == ChartKind::Numbers ? ball_ : 0;
    r.highestNumber = ws_.lottery().highestNumber;
    r.ballsDrawn = ws_.lottery().ballsDrawn;
    r.bonusBallsDrawn = ws_.lottery().bonusBallsDrawn;
    r.bonusSetSize =
        ws_.lottery().separateBonusSet ? ws_.lottery().bonusSetSize : ws_.lottery().highestNumber;
    r.separateBonusSet = ws_.lottery().separateBonusSet != 0;
    r.thresholds = ws_.recencyThresholds();
    figures_ = lines_ ? lineSetChart(*lines_, ws_.drawList(), r) : computeChart(ws_.drawList(), r);
    baseBars_ = figures_.bars;
    if (!figures_.zoomAllowed) zoom_ = false;
    zoomButton_->setEnabled(figures_.zoomAllowed);
    zoomButton_->setText(zoom_ ? tr("&Normal") : tr("&Zoom"));
}

void CKelNumbers::refresh() {
    updating_ = true;
    // The bars as computed, then the edited selection on them.
    figures_.bars = baseBars_;
    markSelection(edited_, ctx_, figures_.bars);
    chart_->setFigures(figures_, zoom_);
    legendFlags_ = legendPressed(figures_.bars, range_);
    for (CKelButton* b : legendButtons_)
        if (b) b->update();
    summary_->setText(fromCore(editorSummary(edited_, ctx_, ws_.drawList(), range_)));

    const QString caption =
        fromCore(lines_ ? lineSetChartCaption(lineSetTitle_, lines_->lines, zoom_)
                        : chartCaption(chartKind(), zoom_, range_, ws_.drawCount()));
    setWindowTitle(caption);
    if (ballList_) ballList_->setEnabled(chartKind() == ChartKind::Numbers);
    updateLimitsControls();
    updating_ = false;
}

void CKelNumbers::updateLimitsControls() {
    const int k = ctx_.ballsDrawn;
    if (ctx_.kind == NumberEditorKind::NumberSet) {
        NumberSet& s = editedNumberSet(edited_, ctx_);
        //: A number set: %1 is its number.
        setNumber_->setText(tr("Set %1").arg(ctx_.setIndex + 1));
        previousSet_->setEnabled(ctx_.setIndex > 0);
        lock_->setEnabled(ws_.filterSet().setFailMax > 0);
        lock_->setChecked(s.mustPass != 0);
        noMoreThan_->setRange(0, k);
        noMoreThan_->setValue(s.max);
        atLeast_->setRange(0, s.max);
        atLeast_->setValue(s.min);
        const bool countTest = s.position == 0;
        noMoreThan_->setEnabled(countTest);
        atLeast_->setEnabled(countTest);
        winningSetsButton_->setEnabled(countTest && ws_.drawCount() > 1);
    } else if (ctx_.kind == NumberEditorKind::PairSet || ctx_.kind == NumberEditorKind::TriadSet) {
        const size_t f = static_cast<size_t>(ctx_.setIndex);
        const bool pairs = ctx_.kind == NumberEditorKind::PairSet;
        int& max = pairs ? edited_.pairFilters[f].max : edited_.triadFilters[f].max;
        int& min = pairs ? edited_.pairFilters[f].min : edited_.triadFilters[f].min;
        noMoreThan_->setRange(0, pairs ? k - 1 : k - 2);
        noMoreThan_->setValue(max);
        atLeast_->setRange(0, max);
        atLeast_->setValue(min);
        const int count =
            pairs ? edited_.pairFilters[f].pairCount() : edited_.triadFilters[f].triadCount();
        newPair_->setEnabled(count < kMaxPairs);
    }
}

QString CKelNumbers::summaryText() const {
    return summary_->text();
}

QString CKelNumbers::hoverText() const {
    return hover_->text();
}

void CKelNumbers::clickBar(int index) {
    if (ctx_.kind == NumberEditorKind::Display || index < 0 ||
        index >= static_cast<int>(figures_.bars.size()))
        return;
    if (toggleBar(edited_, ctx_, figures_.bars[static_cast<size_t>(index)])) refresh();
}

void CKelNumbers::fillRangeList() {
    const QSignalBlocker block(rangeList_);
    rangeList_->clear();
    rangeCounts_ = useListCounts(ws_.drawCount(), range_);
    const std::vector<std::string> items = rangeItems(ws_.drawCount());
    for (int c : rangeCounts_)
        if (c >= 1 && c <= static_cast<int>(items.size()))
            rangeList_->addItem(fromCore(items[static_cast<size_t>(c - 1)]));
    const auto at = std::find(rangeCounts_.begin(), rangeCounts_.end(), range_);
    rangeList_->setCurrentIndex(
        at == rangeCounts_.end() ? -1 : static_cast<int>(at - rangeCounts_.begin()));
}

void CKelNumbers::chooseRange(int range) {
    range_ = std::clamp(range, 1, std::max(1, ws_.drawCount()));
    fillRangeList();
    winningSets_.clear();
    winningSetsSearched_ = false;
    recompute();
    refresh();
}

void CKelNumbers::chooseChartKind(ChartKind kind) {
    if (ctx_.kind != NumberEditorKind::Display && ctx_.kind != NumberEditorKind::Bankers) return;
    barsKind_ = kind;
    ball_ = 0;
    if (ballList_) ballList_->setCurrentIndex(0);
    const int i = kind == ChartKind::Pairs ? 1 : kind == ChartKind::Triads ? 2 : 0;
    kindRadios_[static_cast<size_t>(i)]->setChecked(true);
    recompute();
    refresh();
}

void CKelNumbers::chooseBall(int position) {
    ball_ = std::clamp(position, 0, ctx_.ballsDrawn);
    if (ballList_ && ballList_->currentIndex() != ball_) ballList_->setCurrentIndex(ball_);
    if (ctx_.kind == NumberEditorKind::NumberSet) applyToBall(edited_, ctx_, ball_);
    recompute();
    refresh();
}

void CKelNumbers::chooseSet(int index) {
    if (ctx_.kind == NumberEditorKind::NumberSet) {
        if (index < 0) return;
        if (index >= kMaxNumberSets) {
            const auto own = ownModal();
            ws_.prompt().inform(numberSetLimitMessage(), MessageIcon::Warning);
            return;
        }
        ctx_.setIndex = index;
        NumberSet& s = editedNumberSet(edited_, ctx_);
        ball_ = s.position;
        if (ballList_) ballList_->setCurrentIndex(ball_);
        winningSets_.clear();
        winningSetsSearched_ = false;
    } else if (ctx_.kind == NumberEditorKind::PairSet || ctx_.kind == NumberEditorKind::TriadSet) {
        ctx_.setIndex = std::clamp(index, 0, kPairFilterCount - 1);
        setRadios_[static_cast<size_t>(ctx_.setIndex)]->setChecked(true);
    }
    recompute();
    refresh();
}

void CKelNumbers::setLimits(int noMoreThan, int atLeast) {
    atLeast = std::min(atLeast, noMoreThan);
    if (ctx_.kind == NumberEditorKind::NumberSet) {
        NumberSet& s = editedNumberSet(edited_, ctx_);
        if (s.max != noMoreThan || s.min != atLeast) {
            winningSets_.clear();
            winningSetsSearched_ = false;
        }
        s.max = noMoreThan;
        s.min = atLeast;
        s.passingLines = 0;
    } else if (ctx_.kind == NumberEditorKind::PairSet) {
        edited_.pairFilters[static_cast<size_t>(ctx_.setIndex)].max = noMoreThan;
        edited_.pairFilters[static_cast<size_t>(ctx_.setIndex)].min = atLeast;
    } else if (ctx_.kind == NumberEditorKind::TriadSet) {
        edited_.triadFilters[static_cast<size_t>(ctx_.setIndex)].max = noMoreThan;
        edited_.triadFilters[static_cast<size_t>(ctx_.setIndex)].min = atLeast;
    }
    refresh();
}

void CKelNumbers::toggleZoom() {
    if (!figures_.zoomAllowed) return;
    zoom_ = !zoom_;
    zoomButton_->setText(zoom_ ? tr("&Normal") : tr("&Zoom"));
    refresh();
}

void CKelNumbers::pressLegend(int cls) {
    if (ctx_.kind == NumberEditorKind::Display) return;
    // The button's flag was flipped by its press: pressed selects the class.
    const bool pressed = legendFlags_[static_cast<size_t>(cls)];
    applyLegendButton(edited_, ctx_, figures_.bars, range_, static_cast<RecencyClass>(cls),
                      pressed);
    refresh();
}

bool& CKelNumbers::kelButtonFlag(int id) {
    return legendFlags_[static_cast<size_t>(std::clamp(id - 10001, 0, kRecencyClassCount - 1))];
}

void CKelNumbers::drawKelButtonFace(QPainter& painter, const QRect& face, int imageIndex) {
    const int size = std::min(face.width(), face.height());
    painter.drawPixmap(face.left() + (face.width() - size) / 2,
                       face.top() + (face.height() - size) / 2,
                       swatch(static_cast<RecencyClass>(classOfImage(imageIndex)), size));
}

void CKelNumbers::newPairOrTriad() {
    const bool triad = ctx_.kind == NumberEditorKind::TriadSet;
    if (!triad && ctx_.kind != NumberEditorKind::PairSet) return;
    const auto own = ownModal();
    CKelGetPair dialog(triad ? 3 : 2, this);
    while (dialog.exec() == QDialog::Accepted) {
        const AddPairResult r = addPairOrTriad(edited_, ctx_, dialog.values());
        if (r == AddPairResult::InvalidValue || r == AddPairResult::SameNumber) {
            ws_.prompt().inform(addPairMessage(r, triad), MessageIcon::Warning);
            continue;  // the input dialog stays open
        }
        if (r == AddPairResult::AlreadySelected) ws_.prompt().inform(addPairMessage(r, triad));
        break;
    }
    refresh();
}

void CKelNumbers::showWinningSets() {
    if (ctx_.kind != NumberEditorKind::NumberSet) return;
    const NumberSet& s = editedNumberSet(edited_, ctx_);
    if (s.position != 0) return;
    const auto own = ownModal();
    if (!winningSetsSearched_) {
        WinningSetsRequest r;
        r.highestNumber = ctx_.highestNumber;
        r.ballsDrawn = ctx_.ballsDrawn;
        r.range = range_;
        r.atLeast = s.min;
        r.noMoreThan = s.max;
        winningSets_ = runWinningSetsSearch(ws_.drawList(), r, this);
        winningSetsSearched_ = true;
    }
    if (winningSets_.empty()) {
        ws_.prompt().inform(kNoWinningSets);
        return;
    }
    CKelWinsets list(*this, range_, s.min, s.max, this);
    list.exec();
}

void CKelNumbers::loadWinningSet(int i) {
    if (i < 0 || i >= static_cast<int>(winningSets_.size())) return;
    const auto own = ownModal();
    bool replace = true;
    if (editedNumberSet(edited_, ctx_).memberCount() > 0) {
        Choice choice;
        choice.id = editortext::kLoadNumberSetCaption;
        choice.text = editortext::kReplaceOrAddSet;
        choice.options = {toCoreMessage(tr("&Replace")), toCoreMessage(tr("&Add"))};
        const int answer = ws_.prompt().choose(choice);
        if (answer < 0) return;
        replace = answer == 0;
    }
    if (auto message =
            loadCandidate(edited_, ctx_, winningSets_[static_cast<size_t>(i)], replace)) {
        ws_.prompt().inform(*message, MessageIcon::Warning);
        return;
    }
    refresh();
}

void CKelNumbers::addLines() {
    if (ctx_.kind != NumberEditorKind::NumberSet) return;
    const int added = addLinesAsSets(edited_, ctx_, ws_.filterSet().lines);
    refresh();
    // The lines that found no set: the filter set is full.
    const std::int64_t wanted = ws_.filterSet().lines.count();
    if (added < wanted) {
        const auto own = ownModal();
        ws_.prompt().inform(
            numberSetLimitMessage() + toCoreMessage(tr(" %1 of the %2 lines became number sets.",
                                                       nullptr, pluralCount(wanted))
                                                        .arg(added)
                                                        .arg(wanted)),

            MessageIcon::Warning);
    }
}

void CKelNumbers::print() {
    const auto own = ownModal();
    printChart(this, figures_, zoom_, toCore(windowTitle()), ws_.recencyThresholds(), ws_.prompt());
}

void CKelNumbers::accept() {
    if (ctx_.kind == NumberEditorKind::Display) {
        CKelDlg::accept();
        return;
    }
    // A number set left empty by "Ne&xt Set" is not kept, and not checked.
    FilterChoice kept = edited_;
    if (ctx_.kind == NumberEditorKind::NumberSet) dropEmptyNumberSets(kept);
    if (auto message = editorCheck(kept, ctx_)) {
        const auto own = ownModal();
        ws_.prompt().inform(*message, MessageIcon::Warning);
        return;
    }
    edited_ = kept;
    edited_.syncNumberFilterSwitches();
    applyNumberFilterEdit(ws_, ctx_.kind, edited_);
    emit applied(ctx_.kind);
    CKelDlg::accept();
}

}  // namespace sorvanta::gui
