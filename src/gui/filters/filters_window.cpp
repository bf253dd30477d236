#include "gui/filters/filters_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <string>
#include <utility>

#include "core/engine/build_options.h"
#include "core/filters/category.h"
#include "core/filters/filter_list.h"
#include "core/filters/filter_summary.h"
#include "core/session/command_rules.h"
#include "core/session/filter_editing.h"
#include "core/session/recompute.h"
#include "core/session/window_build.h"
#include "gui/filters/build_options_dialog.h"
#include "gui/filters/build_progress_dialog.h"
#include "gui/filters/category_text.h"
#include "gui/filters/filters_window_parts.h"
#include "gui/filters/group_dialog.h"
#include "gui/filters/history_filter_dialog.h"
#include "gui/filters/new_filter_file_dialog.h"
#include "gui/filters/save_filter_set_dialog.h"
#include "gui/ui/artwork.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

struct ButtonSpec {
    const char* text;
    const char* name;
    Qt::Key key;  // the plain-key accelerator, 0 for none
};
// clang-format off
//: The buttons of the Filters window; each also answers its plain key (B, V, D, R,
//: P, O, C, A, E) whatever letter the translation underlines.
constexpr ButtonSpec kButtons[CKelFilt::ButtonCount] = {
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelFilt", "&Build Lines"), "buildButton", Qt::Key_B},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelFilt", "&View Lines"), "viewButton", Qt::Key_V},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelFilt", "Re&duce"), "reduceButton", Qt::Key_D},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelFilt", "&Restore"), "restoreButton", Qt::Key_R},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelFilt", "Line S&tats"), "statsButton", Qt::Key(0)},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelFilt", "&Print"), "printButton", Qt::Key_P},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelFilt", "&Options"), "optionsButton", Qt::Key_O},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelFilt", "One &Click Prediction"), "oneClickButton", Qt::Key_C},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelFilt", "&Add"), "addButton", Qt::Key_A},
    {QT_TRANSLATE_NOOP("sorvanta::gui::CKelFilt", "R&emove"), "removeButton", Qt::Key_E},
};
// clang-format on

// Buttons whose work is this window's own.
bool ownAction(int b) {
    return b == CKelFilt::BuildButton || b == CKelFilt::OptionsButton || b == CKelFilt::AddButton ||
           b == CKelFilt::RemoveButton;
}

}  // namespace

CKelFilt::CKelFilt(Workspace& ws, QWidget* parent)
    : QWidget(parent),
      ws_(ws),
      expanded_(kGroupHeadingItem),
      counterRelay_(new TaskRelay(this)),
      buildRelay_(new TaskRelay(this)) {
    setObjectName(QStringLiteral("Filters"));
    connect(counterRelay_, &TaskRelay::progressed, this, [this](int percent, qint64 count) {
        if (counterDone_) return;
        counterPercent_ = percent;
        counterCount_ = count;
        updateSummary();
    });
    connect(buildRelay_, &TaskRelay::progressed, this, &CKelFilt::buildProgress);
    connect(buildRelay_, &TaskRelay::finished, this, &CKelFilt::buildFinished);
    setWindowTitle(tr("Filters"));
    setWindowIcon(commandIcon(cmd::kFiltersWindow));
    setMinimumSize(560, 330);

    FilterDialogs dialogs;
    dialogs.saveFilterSet = [this](const SaveFilterSetRequest& r) {
        return CKelSaveFilt::ask(r, ws_.prompt(), this);
    };
    dialogs.newFilterFileName = [this]() { return CKelNewFile::ask(this); };
    FilterHooks hooks;
    hooks.stopLineCounter = [this] { stopLineCounter(); };
    hooks.filterSetChanged = [this] {
        filterSetChanged();
        emit activationRequested();
    };
    hooks.filterFileChanged = [this] { emit stateChanged(); };
    commands_ = std::make_unique<FilterSetCommands>(ws_, std::move(dialogs), std::move(hooks));

    summary_ = new SummaryBar(this);
    categories_ = new QListWidget(this);
    categories_->setObjectName(QStringLiteral("categoryList"));
    categories_->setItemDelegate(new CategoryListDelegate(categories_));
    categories_->setUniformItemSizes(false);
    categories_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    filters_ = new QListWidget(this);
    filters_->setObjectName(QStringLiteral("filterList"));
    filters_->setItemDelegate(new FilterListDelegate(filters_));
    filters_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    filters_->setAlternatingRowColors(false);
    for (int b = 0; b < ButtonCount; ++b) {
        auto* button = new QPushButton(tr(kButtons[b].text), this);
        button->setObjectName(QString::fromLatin1(kButtons[b].name));
        button->setAutoDefault(false);
        buttons_[static_cast<size_t>(b)] = button;
        if (kButtons[b].key != Qt::Key(0)) {
            auto* key = new QShortcut(QKeySequence(kButtons[b].key), this);
            key->setContext(Qt::WidgetWithChildrenShortcut);
            connect(key, &QShortcut::activated, button, [button] {
                if (button->isEnabled()) button->click();
            });
        }
    }
    ball_ = new SpinningBall(this);

    connect(button(BuildButton), &QPushButton::clicked, this, [this] { buildLines(); });
    connect(button(OptionsButton), &QPushButton::clicked, this, &CKelFilt::showBuildOptions);
    connect(button(AddButton), &QPushButton::clicked, this, &CKelFilt::addPressed);
    connect(button(RemoveButton), &QPushButton::clicked, this, &CKelFilt::removePressed);
    for (int b = 0; b < ButtonCount; ++b)
        if (!ownAction(b))
            connect(buttons_[static_cast<size_t>(b)], &QPushButton::clicked, this, [this, b] {
                if (actions_[static_cast<size_t>(b)]) actions_[static_cast<size_t>(b)]();
            });
    connect(categories_, &QListWidget::itemActivated, this, &CKelFilt::categoryActivated);
    connect(categories_, &QListWidget::itemClicked, this, &CKelFilt::categoryCurrentChanged);
    connect(filters_, &QListWidget::itemActivated, this, &CKelFilt::filterActivated);
    connect(filters_, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(categories_, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });

    ws_.addObserver(this);

    buildCategoryList();
    rebuildFilterList();
    updateSummary();
    updateButtons();
}

bool CKelFilt::pauseLineCounter(bool withLastDraw) {
    const FilterSet& s = ws_.filterSet();
    if (!s.historyInUse() && !(withLastDraw && s.categoryActive(cat::kWithLastDraw))) return false;
    stopLineCounter();
    return true;
}

CKelFilt::~CKelFilt() {
    ws_.removeObserver(this);
    counter_.stop();
    if (build_.running()) {
        build_.stop();
        build_.finish(ws_.prompt(), ws_.lottery());
    }
}

CKelGroups* CKelFilt::groupDialog() const {
    return groupDialog_;
}
CKelBuild* CKelFilt::progressDialog() const {
    return progress_;
}

// --- Lists and summary -----------------------------------------------------

void CKelFilt::buildCategoryList() {
    const int current =
        categories_->currentItem() ? categories_->currentItem()->data(kCategoryRole).toInt() : -2;
    categories_->clear();
    if (!ws_.catalogue().valid()) return;
    for (const CategoryListItem& i : categoryListItems(ws_.catalogue(), expanded_)) {
        auto* item = new QListWidgetItem(categoryText(i.text), categories_);
        item->setData(kItemDataRole, i.itemData);
        item->setData(kCategoryRole, i.category);
        item->setData(kExpandedRole, i.itemData == expanded_);
        if (i.category == current || (current == -2 && i.itemData == expanded_) ||
            (current == -1 && i.itemData == expanded_))
            categories_->setCurrentItem(item);
    }
}

void CKelFilt::expandHeading(int itemData) {
    if (itemData < kUserHeadingItem || itemData > kGroupHeadingItem) return;
    expanded_ = itemData;
    categories_->setCurrentItem(nullptr);
    buildCategoryList();
    for (int i = 0; i < categories_->count(); ++i)
        if (categories_->item(i)->data(kItemDataRole).toInt() == itemData) {
            // The first category under the heading, ready for "&Add".
            const int next = i + 1 < categories_->count() &&
                                     categories_->item(i + 1)->data(kCategoryRole).toInt() >= 0
                                 ? i + 1
                                 : i;
            categories_->setCurrentRow(next);
        }
}

void CKelFilt::rebuildFilterList(int selectData, int selectRow) {
    if (selectData < 0 && selectRow < 0 && filters_->currentItem())
        selectData = filters_->currentItem()->data(kItemDataRole).toInt();
    filters_->clear();
    auto* header = new QListWidgetItem(engineText("FilterList", filterListHeader()), filters_);
    header->setFlags(Qt::ItemIsEnabled);
    header->setData(kHeaderRole, true);
    header->setData(kItemDataRole, -1);
    if (!ws_.catalogue().valid()) return;
    FilterEntryContext ctx;
    ctx.catalogue = &ws_.catalogue();
    ctx.statistics = &ws_.statistics();
    ctx.draws = &ws_.drawList();
    ctx.statsRange = ws_.statsRange();
    ctx.bonusSetSize = ws_.lottery().bonusSetSize;
    ctx.bonusBallsDrawn = ws_.lottery().bonusBallsDrawn;
    for (int e : filterEntries(ws_.filterSet())) {
        const std::string text = filterEntryText(e, ws_.filterSet(), ctx);
        auto* item = new QListWidgetItem(fromCore(text), filters_);
        item->setData(kItemDataRole, e);
        item->setData(kShadeRole, static_cast<int>(entryShade(text, ws_.lottery().overduePercent(),
                                                              ws_.drawCount())));
    }
    int row = -1;
    for (int i = 1; i < filters_->count(); ++i)
        if (filters_->item(i)->data(kItemDataRole).toInt() == selectData) row = i;
    if (row < 0 && selectRow > 0) row = std::min(selectRow, filters_->count() - 1);
    if (row > 0) filters_->setCurrentRow(row);
}

void CKelFilt::refreshEntries() {
    rebuildFilterList();
    updateSummary();
}

int CKelFilt::filterListLines() const {
    return filters_->count();
}

void CKelFilt::updateSummary() {
    SummaryBar::Content c;
    const int entries = static_cast<int>(filterEntries(ws_.filterSet()).size());
    c.filters = fromUtf8(filterCountText(entries, ws_.filterSetTitle()));
    if (ws_.catalogue().valid() && hasBuildFilters(ws_.filterSet())) {
        c.draws = fromUtf8(matchingDrawsText(matchingDraws_, matchingPositions_,
                                             ws_.lottery().separateBonusSet != 0));
        c.drawShare = fromCore(shareText(matchingDraws_, ws_.statsRange()));
    }
    c.lines = fromUtf8(lineCountText(ws_.lineCount(), ws_.currentLineSetTitle()));
    c.counting = !counterDone_;
    c.counterPercent = counterPercent_;
    c.counter = fromCore(counterDone_ ? counterDoneText(counterCount_, ws_.totalLines())
                                      : counterRunningText(counterCount_));
    summary_->setContent(c);
}

void CKelFilt::updateButtons() {
    const FilterSet& s = ws_.filterSet();
    const bool lines = ws_.lineCount() > 0;
    const bool reduced = ws_.reductionState() != 0;
    const QListWidgetItem* current = filters_->currentItem();
    const int entry = current ? current->data(kItemDataRole).toInt() : -1;
    std::array<bool, ButtonCount> on{};
    on[BuildButton] = hasBuildFilters(s);
    on[ViewButton] = lines;
    on[ReduceButton] = !reduced && ws_.lineCount() >= 2;
    on[RestoreButton] = reduced && !ws_.secondSet().lines.empty();
    on[StatsButton] = lines;
    on[PrintButton] = hasFilters(s);
    on[OptionsButton] = true;
    on[OneClickButton] = true;
    // A category whose editor is not there (the number views) cannot be added.
    const QListWidgetItem* category = categories_->currentItem();
    const int c = category ? category->data(kCategoryRole).toInt() : -1;
    on[AddButton] = ws_.catalogue().valid() &&
                    (c < 0 || isGroupCategory(c) || c == cat::kHistory || numberEditor_ != nullptr);
    on[RemoveButton] = entry >= 0 && entryCategory(entry) != cat::kBonusBalls;
    for (int b = 0; b < ButtonCount; ++b) {
        const bool available = ownAction(b) || actions_[static_cast<size_t>(b)] != nullptr;
        buttons_[static_cast<size_t>(b)]->setEnabled(!busy_ && available &&
                                                     on[static_cast<size_t>(b)]);
    }
    categories_->setEnabled(!busy_);
    filters_->setEnabled(!busy_);
}

void CKelFilt::linesChanged() {
    updateSummary();
    updateButtons();
    emit stateChanged();
}

void CKelFilt::setButtonAction(Button b, std::function<void()> action) {
    actions_[static_cast<size_t>(b)] = std::move(action);
    updateButtons();
}

void CKelFilt::setNumberFilterEditor(std::function<void(int, int)> editor) {
    numberEditor_ = std::move(editor);
    updateButtons();
}

void CKelFilt::refresh() {
    if (groupDialog_) groupDialog_->close();
    buildCategoryList();
    filterSetChanged();
}

void CKelFilt::filterSetChanged() {
    if (ws_.catalogue().valid()) {
        matchingDraws_ = countMatchingDraws(ws_.filterSet(), ws_.catalogue(), ws_.drawList(),
                                            ws_.statsRange(), matchingPositions_);
    } else {
        matchingDraws_ = 0;
        matchingPositions_.fill(0);
    }
    rebuildFilterList();
    restartLineCounter();
    updateButtons();
    emit stateChanged();
}

// --- Background line counter -----------------------------------------------

void CKelFilt::restartLineCounter() {
    counterRelay_->retire();
    counter_.stop();
    counterPercent_ = 0;
    counterCount_ = 0;
    if (!ws_.catalogue().valid() || !hasBuildFilters(ws_.filterSet())) {
        // Nothing to test: every line passes.
        counterDone_ = true;
        counterCount_ = ws_.catalogue().valid() ? ws_.totalLines() : 0;
        updateSummary();
        return;
    }
    counterDone_ = false;
    LineCounterCallbacks cb;
    cb.progress = counterRelay_->begin().progress;
    cb.counted = counterRelay_->bind([this](std::int64_t count) {
        counterDone_ = true;
        counterPercent_ = 100;
        counterCount_ = count;
        updateSummary();
    });
    counter_.start(ws_.filterSet(), ws_.catalogue(), ws_.drawList(), ws_.statsRange(),
                   std::move(cb), buildThreads_);
    updateSummary();
}

void CKelFilt::stopLineCounter() {
    counterRelay_->retire();
    counter_.stop();
}

// --- Choosing and removing filters -----------------------------------------

void CKelFilt::addPressed() {
    QListWidgetItem* item = categories_->currentItem();
    if (!item) return;
    categoryActivated(item);
}

void CKelFilt::categoryCurrentChanged(QListWidgetItem* item) {
    if (item && item->data(kCategoryRole).toInt() < 0 &&
        item->data(kItemDataRole).toInt() != expanded_) {
        const int heading = item->data(kItemDataRole).toInt();
        QTimer::singleShot(0, this, [this, heading] { expandHeading(heading); });
    }
}

void CKelFilt::categoryActivated(QListWidgetItem* item) {
    if (!item || busy_) return;
    const int c = item->data(kCategoryRole).toInt();
    if (c < 0) {
        const int heading = item->data(kItemDataRole).toInt();
        QTimer::singleShot(0, this, [this, heading] { expandHeading(heading); });
        return;
    }
    chooseCategory(c);
}

void CKelFilt::filterActivated(QListWidgetItem* item) {
    if (!item || busy_) return;
    const int e = item->data(kItemDataRole).toInt();
    if (e < 0) return;
    chooseCategory(entryCategory(e), entrySub(e));
}

void CKelFilt::chooseCategory(int c, int sub) {
    if (busy_) return;
    const CategoryEditor editor = beginCategoryEdit(ws_, c);
    updateSummary();
    switch (editor) {
        case CategoryEditor::GroupDialog:
            openGroupDialog(c);
            break;
        case CategoryEditor::HistoryDialog:
            openHistoryDialog();
            break;
        case CategoryEditor::NumberView:
            if (numberEditor_) numberEditor_(c, sub);
            break;
        case CategoryEditor::None:
            break;
    }
}

void CKelFilt::openGroupDialog(int c) {
    if (groupDialog_ && groupDialog_->isVisible()) {
        if (groupDialog_->category() == c) {
            groupDialog_->raise();
            groupDialog_->activateWindow();
            return;
        }
        groupDialog_->close();
    }
    auto* dialog = new CKelGroups(ws_, c, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, &CKelFilt::groupDialogAccepted);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    connect(dialog, &CKelGroups::userRangesChanged, this, [this] {
        recomputeStatistics(ws_);
        refreshEntries();
    });
    groupDialog_ = dialog;
    dialog->show();
}

void CKelFilt::groupDialogAccepted() {
    auto* dialog = qobject_cast<CKelGroups*>(sender());
    if (!dialog) return;
    if (applyGroupSelection(ws_, dialog->category(), dialog->checkedGroups(), dialog->locked()))
        filterSetChanged();
    categories_->setFocus();
}

void CKelFilt::openHistoryDialog() {
    CKelHistFilt dialog(ws_.filterSet(), ws_.catalogue().balls(), ws_.statsRange(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (applyHistoryFilter(ws_, dialog.acceptMatching(), dialog.matches())) filterSetChanged();
}

void CKelFilt::removePressed() {
    QListWidgetItem* item = filters_->currentItem();
    if (!item || busy_) return;
    const int e = item->data(kItemDataRole).toInt();
    if (e < 0 || entryCategory(e) == cat::kBonusBalls) return;
    const int row = filters_->currentRow();
    const bool restart = removeFilterEntry(ws_, e);
    matchingDraws_ = countMatchingDraws(ws_.filterSet(), ws_.catalogue(), ws_.drawList(),
                                        ws_.statsRange(), matchingPositions_);
    rebuildFilterList(-2, row);
    if (restart) restartLineCounter();
    updateSummary();
    updateButtons();
    emit stateChanged();
}

// --- Building ----------------------------------------------------------------

void CKelFilt::setBusy(bool busy) {
    busy_ = busy;
    updateButtons();
    emit stateChanged();
}

bool CKelFilt::buildLines() {
    if (busy_ || !ws_.catalogue().valid() || !hasBuildFilters(ws_.filterSet())) return false;
    BuildMode mode = BuildMode::Normal;
    if (advancedBuild_) {
        const auto chosen = chooseAdvancedBuildMode(ws_.prompt(), !ws_.filterSet().lines.empty());
        if (!chosen) return false;
        mode = *chosen;
    }
    return startBuild(mode, {});
}

bool CKelFilt::runLineStats(BuildMode mode, std::function<void(const Line&)> checkLine,
                            std::function<void()> done) {
    if (busy_ || !ws_.catalogue().valid()) return false;
    if (!startBuild(mode, std::move(checkLine))) return false;
    statsDone_ = std::move(done);
    return true;
}

bool CKelFilt::startBuild(BuildMode mode, std::function<void(const Line&)> checkLine) {
    if (groupDialog_) groupDialog_->close();
    setBusy(true);
    statsDone_ = nullptr;
    BuildCallbacks cb;
    static_cast<TaskCallbacks&>(cb) = buildRelay_->begin();
    cb.checkLine = std::move(checkLine);
    cb.informationBeep = buildRelay_->bind([] { QApplication::beep(); });
    if (startWindowBuild(ws_, build_, mode, std::move(cb), buildThreads_) != BuildStart::Started) {
        setBusy(false);
        return false;
    }
    auto* progress = new CKelBuild(build_.total(), mode, this);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    connect(progress, &CKelBuild::stopRequested, this, [this] { build_.stop(); });
    progress_ = progress;
    progress->show();
    updateSummary();
    return true;
}

void CKelFilt::buildProgress(int percent, std::int64_t found) {
    if (progress_) progress_->setProgress(percent, found);
    ball_->turn();
}

void CKelFilt::stopBuildForClose() {
    closing_ = true;
    statsDone_ = nullptr;
    if (build_.running()) build_.stop();
}

void CKelFilt::buildFinished() {
    if (progress_) {
        progress_->finish();
        progress_->close();
    }
    const BuildResult result = finishWindowBuild(ws_, build_);
    ball_->rest();
    setBusy(false);
    rebuildFilterList();  // sets without members are gone
    updateSummary();
    if (result.bonus && *result.bonus == BonusAssignment::NeedChoice && bonusChoice_ && !closing_)
        bonusChoice_();
    emit stateChanged();
    if (auto done = std::exchange(statsDone_, nullptr)) done();
}

void CKelFilt::showBuildOptions() {
    if (busy_) return;
    CKelBuildOpt dialog(
        buildOptionsOf(ws_.filterSet()), static_cast<int>(ws_.filterSet().numberSets.size()),
        ws_.filterSet().activeCategoryCount() > 0, advancedBuild_, this, passFiltersDialog_);
    dialog.setThreads(buildThreads_);
    if (dialog.exec() != QDialog::Accepted) return;
    advancedBuild_ = dialog.advancedBuildEnabled();
    buildThreads_ = dialog.threads();
    applyBuildOptionsToCurrentSet(ws_, dialog.options());
    filterSetChanged();
}

// --- Layout ------------------------------------------------------------------

void CKelFilt::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    layoutChildren();
}

void CKelFilt::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
}

void CKelFilt::layoutChildren() {
    const QFontMetrics fm(font());
    const int margin = 6, gap = 6;
    const int w = width(), h = height();
    const int summaryH = summary_->sizeHint().height();
    summary_->setGeometry(0, 0, w, summaryH);
    const int top = summaryH + margin;
    const int buttonH = fm.height() + 14;
    const int columnW = std::max(fm.horizontalAdvance(tr("One Click Prediction")) + 24, 120);
    // Wide enough for the longest name the list may hold, translated (as its
    // delegate sizes the rows: the headings in bold), but never more than a
    // third of the window.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldFm(bold);
    int longestName = 0;
    for (const char* source : categoryTextSources()) {
        std::string name = source;  // a grid slot's name with a two-digit number
        if (const auto at = name.find("%1"); at != std::string::npos) name.replace(at, 2, "10");
        longestName = std::max(longestName, fm.horizontalAdvance(categoryText(name)));
    }
    for (auto heading : {CategoryHeading::Group, CategoryHeading::Number, CategoryHeading::Spacing,
                         CategoryHeading::User})
        longestName =
            std::max(longestName, boldFm.horizontalAdvance(categoryText(headingText(heading))));
    const int categoryW =
        std::max({fm.horizontalAdvance(tr("Spacing filters")) + 60, 150,
                  std::min(longestName + 30 + 2 * categories_->frameWidth(), width() / 3)});
    const int bottom = h - margin;

    const int columnX = w - margin - columnW;
    int y = top;
    for (int b = BuildButton; b <= OneClickButton; ++b) {
        const int bh = b == OneClickButton ? buttonH * 3 / 2 : buttonH;
        buttons_[static_cast<size_t>(b)]->setGeometry(columnX, y, columnW, bh);
        y += bh + gap;
    }
    const int ballSize = std::clamp(bottom - y, 0, std::min(columnW, 72));
    ball_->setGeometry(columnX + (columnW - ballSize) / 2, std::max(y, bottom - ballSize), ballSize,
                       ballSize);
    ball_->setVisible(ballSize >= 32);

    const int listBottom = bottom - buttonH - gap;
    categories_->setGeometry(margin, top, categoryW, listBottom - top);
    button(AddButton)->setGeometry(margin, listBottom + gap, categoryW, buttonH);
    const int filterX = margin + categoryW + gap;
    const int filterW = columnX - gap - filterX;
    filters_->setGeometry(filterX, top, filterW, listBottom - top);
    const int removeW = std::min(filterW, columnW);
    button(RemoveButton)->setGeometry(filterX, listBottom + gap, removeW, buttonH);
}

}  // namespace sorvanta::gui
