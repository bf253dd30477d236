#include "gui/ui/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

#include "core/base/setting_values.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "core/session/current_lottery.h"
#include "core/session/draws_in_use.h"
#include "core/session/results_sources.h"
#include "core/session/window_state.h"
#include "gui/chart/chart_commands.h"
#include "gui/chart/numbers_dialog.h"
#include "gui/filters/filters_window.h"
#include "gui/filters/group_dialog.h"
#include "gui/history/draws_tool_bar.h"
#include "gui/lottery/open_lottery_dialog.h"
#include "gui/stats/stat_window.h"
#include "gui/ui/artwork.h"
#include "gui/ui/child_windows.h"
#include "gui/ui/command_provider.h"
#include "gui/ui/command_providers.h"
#include "gui/ui/command_table.h"
#include "gui/ui/help_window.h"
#include "gui/ui/kel_dlg.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/save_file_types.h"

namespace sorvanta::gui {
namespace {

StatsView viewOfChild(int child) {
    switch (child) {
        case kGroupStatsChild:
            return StatsView::GroupStats;
        case kDrawsStatsChild:
            return StatsView::DrawsStats;
        case kNumberStatsChild:
            return StatsView::NumberStats;
        case kPairsStatsChild:
            return StatsView::PairsStats;
        default:
            return StatsView::TriadsStats;
    }
}

}  // namespace

CMainFrame::CMainFrame(Workspace& ws, SettingsStore& settings, FrameServices services,
                       QWidget* parent)
    : QMainWindow(parent), ws_(ws), settings_(settings), services_(std::move(services)) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(QStringLiteral("Sorvanta"));
    setWindowIcon(applicationIcon());
    CKelDlg::setMainWindow(this);
    if (!services_.chooseSaveFile)
        services_.chooseSaveFile = [this](const QString& proposed) {
            const SaveFileType type = saveFileTypeFor(proposed);
            QFileDialog dialog(this, tr("Save As"), proposed, type.filter);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(type.defaultSuffix);
            dialog.selectFile(proposed);
            return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                       ? dialog.selectedFiles().constFirst()
                       : QString();
        };
    if (!services_.chooseOpenFile)
        services_.chooseOpenFile = [this](const QString& title, const QString& filter) {
            return QFileDialog::getOpenFileName(this, title, services_.dataFolder, filter);
        };
    if (!services_.chooseFile)
        services_.chooseFile = [this](const QString& title, const QString& start,
                                      const QString& filter, bool save,
                                      const QString& defaultSuffix) {
            QFileDialog dialog(this, title, start, filter);
            dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
            return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                       ? dialog.selectedFiles().constFirst()
                       : QString();
        };
    if (!services_.openFile)
        services_.openFile = [](const QString& path) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        };

    commands_ = new CommandTable(this);
    commands_->buildMenus(menuBar(), &windowMenu_);
    connect(commands_, &CommandTable::aboutToShowMenu, this, &CMainFrame::updateCommands);
    connect(windowMenu_, &QMenu::aboutToShow, this, &CMainFrame::buildWindowMenu);

    standardBar_ = new QToolBar(tr("Standard Tool Bar"), this);
    standardBar_->setObjectName(QStringLiteral("standardToolBar"));
    standardBar_->setIconSize(QSize(24, 24));
    commands_->fillStandardToolBar(standardBar_);
    addToolBar(Qt::TopToolBarArea, standardBar_);
    addToolBarBreak(Qt::TopToolBarArea);
    drawsBar_ = new DrawsToolBar(ws_, this);
    addToolBar(Qt::TopToolBarArea, drawsBar_);
    drawsBar_->addSeparator();
    drawsBar_->addAction(commands_->action(cmd::kUpdateDraws));
    // The windows follow the workspace's announcement of the new draws; the
    // window in use takes the focus back from the bar.
    connect(drawsBar_, &DrawsToolBar::drawsInUseChanged, this, [this] {
        if (QMdiSubWindow* w = area_->activeSubWindow()) w->widget()->setFocus();
    });
    for (QToolBar* bar : std::initializer_list<QToolBar*>{standardBar_, drawsBar_})
        connect(bar, &QToolBar::visibilityChanged, this, &CMainFrame::updateCommands);

    shapePane_ = new QLabel(this);
    shapePane_->setObjectName(QStringLiteral("statusShape"));
    filterPane_ = new QLabel(this);
    filterPane_->setObjectName(QStringLiteral("statusFilterFile"));
    for (QLabel* pane : {shapePane_, filterPane_}) {
        pane->setFrameShape(QFrame::StyledPanel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setContentsMargins(4, 0, 4, 0);
        statusBar()->addPermanentWidget(pane);
    }
    statusBar()->setObjectName(QStringLiteral("statusBar"));

    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("mdiArea"));
    area_->setBackground(QColor(0x6B, 0x7C, 0x99));
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(area_);
    children_ = new ChildWindows(area_, this);
    connect(children_, &ChildWindows::activeChildChanged, this, &CMainFrame::updateCommands);

    setMinimumSize(frameMinimumSize());
    context_ = std::make_unique<CommandContext>(*this, ws_, settings_);
    providers_ = makeCommandProviders();
    for (const auto& provider : providers_) provider->install(*context_);
    updateCommands();
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
    // The base class hides and deletes the parts after this body has run; what
    // they signal meanwhile (bars hidden, the active child gone) must not reach
    // this frame any more.
    for (QObject* part : std::initializer_list<QObject*>{commands_, windowMenu_, standardBar_,
                                                         drawsBar_, children_, filters_})
        if (part) QObject::disconnect(part, nullptr, this, nullptr);
    if (CKelDlg::mainWindow() == this) CKelDlg::setMainWindow(nullptr);
    ws_.removeObserver(this);
    if (help_) delete help_;
}

QSize CMainFrame::frameMinimumSize() const {
    const QFontMetrics fm(QApplication::font());
    const int h = std::max(1, fm.averageCharWidth());
    const int v = fm.height();
    QStyle* s = style();
    const int caption = s->pixelMetric(QStyle::PM_TitleBarHeight);
    const int frame = s->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int menu = menuBar()->sizeHint().height();
    const FrameSize size = sorvanta::frameMinimumSize(h, v, caption, frame, menu);
    // The window system draws the caption and the outer frame around the client.
    return {size.width, size.height - caption - 2 * frame};
}

void CMainFrame::restoreWindowState() {
    if (const auto state = setting::kBarState.find(settings_))
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*state)));
    const std::optional<WindowPlacement> stored = loadPlacement(settings_, "Main");
    // The screen the window was on when that screen is still there, else the primary one.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (stored)
        if (QScreen* was = QGuiApplication::screenAt(
                QPoint(stored->left + stored->width() / 2, stored->top + stored->height() / 2)))
            screen = was;
    QRect desktop(0, 0, 1280, 800);
    if (screen) desktop = screen->availableGeometry();
    // Room for the caption and the frame the window system draws around the client.
    const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    desktop.adjust(frame, caption + frame, -frame, -frame);
    // On a small screen or at a large scale the frame may shrink to the screen.
    const QSize minimum = frameMinimumSize().boundedTo(desktop.size());
    setMinimumSize(minimum);
    const MainWindowRestore r =
        restoreMainWindow(stored, minimum.width(), minimum.height(), desktop.left(), desktop.top(),
                          desktop.width(), desktop.height());
    setGeometry(r.left, r.top, r.width, r.height);
    if (r.maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

CKelStat* CMainFrame::statWindow(int childIndex) const {
    return childIndex >= 1 && childIndex <= 5 ? stats_[static_cast<size_t>(childIndex)] : nullptr;
}

HelpWindow* CMainFrame::helpWindow() {
    // A modal dialog blocks every other window: help asked for while one is up
    // opens in a window of that dialog, which closes with it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != help_) {
        auto* own = modal->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (!own) {
            own = new HelpWindow(modal);
            own->setAttribute(Qt::WA_DeleteOnClose);
        }
        return own;
    }
    if (!help_) help_ = new HelpWindow(nullptr);
    return help_;
}

bool CMainFrame::startFrame() {
    if (layout()) layout()->activate();  // the workspace area has its real size now
    std::array<QWidget*, kChildCount> contents{};
    filters_ = new CKelFilt(ws_);
    contents[0] = filters_;
    connect(filters_, &CKelFilt::stateChanged, this, [this] {
        drawsBar_->setEnabled(!filters_->busy());
        updateCommands();
    });
    addWorkStop([this] { filters_->stopBuildForClose(); });
    for (int i = 1; i < kChildCount; ++i) {
        auto* stat = new CKelStat(ws_, viewOfChild(i));
        connect(stat, &CKelStat::sortOrderChanged, this, &CMainFrame::refreshStatistics);
        connect(stat, &CKelStat::importResultsRequested, this,
                [this] { runCommand(cmd::kImportResultsFile); });
        connect(stat, &CKelStat::fetchDrawsRequested, this,
                [this] { runCommand(cmd::kUpdateDraws); });
        stats_[static_cast<size_t>(i)] = stat;
        contents[static_cast<size_t>(i)] = stat;
    }
    children_->create(contents, settings_);
    for (const auto& provider : providers_) provider->start(*context_);

    ws_.setInitialDateOrder(loadDateOrder(settings_, toUtf8(services_.shortDatePattern)));
    ws_.addObserver(this);

    const bool ok =
        makeLotteryCurrent(ws_, false, [this](Workspace& ws) { return chooseLottery(ws); });
    refreshAll();
    if (!ok) {
        close();
        return false;
    }
    for (const auto& provider : providers_) provider->started(*context_);
    return true;
}

bool CMainFrame::chooseLottery(Workspace& ws) {
    CKelOpenLottery dialog(ws, this);
    if (dialog.run() != QDialog::Accepted || !dialog.chosen()) return false;
    adoptChosenLottery(ws, settings_, dialog.chosen()->record);
    return true;
}

void CMainFrame::refreshAll() {
    refreshTitleAndStatus();
    drawsBar_->refresh();
    refreshStatistics();
    if (filters_) filters_->refresh();
    if (QMdiSubWindow* w = area_->activeSubWindow(); w && w->widget()) w->widget()->setFocus();
}

void CMainFrame::workspaceChanged(const WorkspaceChanges& changes) {
    if (changes.lottery || changes.filterSet) refreshTitleAndStatus();
    if (changes.lottery || changes.history || changes.drawsInUse) {
        drawsBar_->refresh();
        if (filters_) filters_->refresh();
    } else if ((changes.filterSet || changes.lines) && filters_) {
        filters_->refreshEntries();
    }
    updateCommands();
}

void CMainFrame::refreshTitleAndStatus() {
    std::array<std::string, 7> days;
    const QLocale locale = QLocale::system();
    for (int d = 0; d < 7; ++d)  // Sunday first; Qt counts from Monday = 1
        days[static_cast<size_t>(d)] = toUtf8(locale.dayName(d == 0 ? 7 : d, QLocale::ShortFormat));
    QString title = fromUtf8(frameTitle(ws_.lottery(), days));
    if (ws_.fs().readOnly()) title += tr(" (read-only)");
    setWindowTitle(title);
    const bool have = ws_.hasLottery();
    shapePane_->setText(have ? fromCore(lotteryShapeText(ws_.lottery())) : QString());
    filterPane_->setText(have ? fromCore(fieldText(ws_.lottery().filterFile)) : QString());
    shapePane_->setVisible(have);
    filterPane_->setVisible(have);
}

void CMainFrame::refreshStatistics() {
    // A lottery without draws: its hint offers its results source when it has one.
    QString publisher;
    LotterySources sources;
    if (ws_.hasLottery() && ws_.drawCount() == 0 &&
        loadLotterySources(ws_.fs(), historyStem(ws_.lottery()), sources) &&
        !sources.sources.empty())
        publisher = fromUtf8(sourcePublisherText(sources));
    for (CKelStat* s : stats_)
        if (s) {
            s->setFetchOffer(publisher);
            s->reportChanged();
        }
    updateCommands();
}

FrameFacts CMainFrame::facts() {
    FrameFacts f;
    fillWorkspaceFacts(ws_, f);
    for (int i = 1; i < kChildCount; ++i)
        f.reportLines[static_cast<size_t>(i)] =
            static_cast<int>(ws_.statsReports()[viewOfChild(i)].lines.size());
    if (filters_) {
        f.filterListLines = filters_->filterListLines();
        f.filtersBusy = filters_->busy();
    }
    f.currentLines = !ws_.filterSet().lines.empty();
    f.lineAnalyserOpen = analyserOpen_ && analyserOpen_();
    f.activeChild = children_->activeIndex();
    f.standardBarVisible = !standardBar_->isHidden();
    f.drawsBarVisible = !drawsBar_->isHidden();
    return f;
}

void CMainFrame::updateCommands() {
    commands_->update(facts());
}

void CMainFrame::runCommand(int id) {
    updateCommands();
    if (QAction* a = commands_->action(id)) a->trigger();
}

void CMainFrame::buildWindowMenu() {
    for (QAction* a : windowMenu_->actions())
        if (a->objectName().startsWith(QStringLiteral("windowChild")) ||
            a->property("childList").toBool())
            windowMenu_->removeAction(a), a->deleteLater();
    QAction* sep = windowMenu_->addSeparator();
    sep->setProperty("childList", true);
    const int active = children_->activeIndex();
    int n = 1;
    for (QMdiSubWindow* w : area_->subWindowList(QMdiArea::CreationOrder)) {
        const int index = children_->indexOf(w);
        auto* a = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(n++).arg(w->windowTitle()));
        a->setObjectName(QStringLiteral("windowChild%1").arg(index));
        a->setCheckable(true);
        a->setChecked(index == active);
        connect(a, &QAction::triggered, this, [this, index] { activateChild(index); });
    }
}

void CMainFrame::activateChild(int index) {
    children_->activate(index);
    updateCommands();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && w->isModal()) closeModelessOnModal(w);
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeModelessOnModal(QWidget* modal) {
    if (!filters_) return;
    CKelGroups* groups = filters_->groupDialog();
    if (groups && groups->isVisible() && modal != groups && !groups->isAncestorOf(modal) &&
        !groups->inOwnModal())
        groups->close();
    // The winning numbers chart closes as with Cancel (an editor's choice is
    // not written into the filter set), so that no modal dialog runs under a
    // chart whose figures or copy of the filters it may change.
    CKelNumbers* chart = ChartCommands::openChartWindow();
    if (chart && chart->isVisible() && modal != chart && !chart->isAncestorOf(modal) &&
        !chart->inOwnModal())
        chart->close();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!shutDown_ && !stopWorkForClose()) {
        event->ignore();
        return;
    }
    // A modified filter set is saved, discarded or the close is cancelled.
    if (!shutDown_ && filters_ && !filters_->filterCommands().confirmDiscard(true)) {
        closing_ = false;
        event->ignore();
        return;
    }
    closeConfirmed_ = true;
    shutdown();
    event->accept();
    // No window of the program stays on screen without the main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !w->inherits("QMenu")) w->close();
}

bool CMainFrame::stopWorkForClose() {
    if (!filters_ || !filters_->busy()) return true;
    if (ws_.prompt().askYesNo(kStopWorkOnClose) != Answer::Yes) return false;
    closing_ = true;
    for (const auto& stop : workStops_) stop();
    // Each worker sees Stop within a fraction of a second; its end arrives as
    // a queued report, after which the Filters window is no longer busy.
    if (filters_->busy()) {
        QEventLoop loop;
        const auto done = connect(filters_, &CKelFilt::stateChanged, &loop, [this, &loop] {
            if (!filters_->busy()) loop.quit();
        });
        if (filters_->busy()) loop.exec();
        disconnect(done);
    }
    return true;
}

void CMainFrame::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    // The saved section of the filters in the window was deleted: they may be saved again.
    if (!closeConfirmed_ && filters_ && filters_->filterCommands().currentSectionDeleted() &&
        filters_->filterListLines() > 1)
        filters_->filterCommands().confirmDiscard(false);
    succeeded(ws_.prompt(), shutdownWorkspace(ws_, settings_));
    setting::kBarState.set(settings_, saveState().toBase64().toStdString());
    WindowPlacement main;
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    main.left = r.left();
    main.top = r.top();
    main.right = r.left() + r.width();
    main.bottom = r.top() + r.height();
    if (isMaximized()) {
        main.flags = 2;
        main.showState = kShowMaximised;
    } else if (isMinimized()) {
        main.showState = kShowMinimised;
    }
    savePlacement(settings_, "Main", main);
    if (children_->window(0)) {
        children_->savePlacements(settings_);
        children_->saveWindowOrder(settings_);
    }
    children_->allowClose();
    emit shutDownDone();
}

}  // namespace sorvanta::gui
