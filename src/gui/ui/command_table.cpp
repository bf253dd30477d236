#include "gui/ui/command_table.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "gui/online/online_commands.h"
#include "gui/ui/artwork.h"

namespace sorvanta::gui {
namespace {

// A command: its menu text, the prompt shown in the status bar while the menu
// is open, the tool tip of its tool bar button, and its help context.
struct CommandText {
    int id;
    const char* text;
    const char* prompt;
    const char* tip;
    int help;
};

// clang-format off
const CommandText kCommands[] = {
    {cmd::kOpenLottery, "Open Lotter&y", "Open another lottery", "Open Lottery", 7},
    {cmd::kEditLottery, "&Edit Lottery", "Change the settings of the current lottery", "Edit Lottery", 7},
    {cmd::kNewLottery, "Ne&w Lottery", "Create a lottery of your own", "New Lottery", 7},
    {cmd::kOpenFilterFile, "&Open Filter File", "Use another filter file of this lottery size", "Open Filter File", 16},
    {cmd::kNewFilterFile, "&New Filter File", "Start a new filter file", "New Filter File", 16},
    {cmd::kExportWorkingFile, "&Export a Working File", "Copy a working file to another folder", "Export a Working File", 16},
    {cmd::kImportWorkingFile, "&Import a Working File", "Copy a working file into the data folder", "Import a Working File", 16},
    {cmd::kPrintLines, "Send to &Printer", "Print the current lines", "Print Lines", 18},
    {cmd::kLinesToFile, "Send to &File", "Write the current lines to a text file", "Lines to File", 18},
    {cmd::kLinesToCsv, "Send to &CSV File...", "Write the current lines to a CSV file, one column per number", "Lines to CSV File", 18},
    {cmd::kPrintGroupStats, "Send to &Printer", "Print the group statistics", "Print Group Statistics", 10},
    {cmd::kGroupStatsToFile, "Send to &File", "Write the group statistics to a text file", "Group Statistics to File", 10},
    {cmd::kPrintDrawsStats, "Send to &Printer", "Print the draws statistics", "Print Draws Statistics", 10},
    {cmd::kDrawsStatsToFile, "Send to &File", "Write the draws statistics to a text file", "Draws Statistics to File", 10},
    {cmd::kPrintNumberStats, "Send to &Printer", "Print the number statistics", "Print Number Statistics", 10},
    {cmd::kNumberStatsToFile, "Send to &File", "Write the number statistics to a text file", "Number Statistics to File", 10},
    {cmd::kPrintPairStats, "Send to &Printer", "Print the number pair statistics", "Print Pair Statistics", 10},
    {cmd::kPairStatsToFile, "Send to &File", "Write the number pair statistics to a text file", "Pair Statistics to File", 10},
    {cmd::kPrintTriadStats, "Send to &Printer", "Print the number triad statistics", "Print Triad Statistics", 10},
    {cmd::kTriadStatsToFile, "Send to &File", "Write the number triad statistics to a text file", "Triad Statistics to File", 10},
    {cmd::kExit, "E&xit", "Save your work and quit Sorvanta", "Exit", 0},
    {cmd::kQuickStartWizard, "&Quick Start Wizard", "Build a filter set step by step", "Quick Start Wizard", 19},
    {cmd::kHotAndColdFilters, "&Hot and Cold Filters", "Choose filters by how hot or cold their groups are", "Hot and Cold Filters", 67},
    {cmd::kHotNumberSets, "Hot Num&ber Sets", "Find the number sets that covered recent draws", "Hot Number Sets", 68},
    {cmd::kRemoveCurrentFilters, "&Remove Current Filters", "Clear every filter of the current filter set", "Remove Current Filters", 0},
    {cmd::kCopyFilterSet, "&Copy filter set", "Copy the current filter set to the clipboard", "Copy Filter Set", 0},
    {cmd::kPasteFilterSet, "&Paste filter set", "Take a filter set from the clipboard", "Paste Filter Set", 0},
    {cmd::kLoadFilterSet, "Load &Filter Set", "Load a saved filter set", "Load Filter Set", 16},
    {cmd::kLoadLineSet, "Load &Line Set", "Load a saved set of lines", "Load Line Set", 0},
    {cmd::kSaveCurrentFilters, "&Save Current Filters", "Save the current filter set under a title", "Save Current Filters", 16},
    {cmd::kSaveCurrentLines, "S&ave Current Lines", "Save the current lines under a title", "Save Current Lines", 0},
    {cmd::kDeleteFilterSet, "&Delete Filter Set", "Delete a saved filter set", "Delete Filter Set", 16},
    {cmd::kDeleteLineSet, "D&elete Line Set", "Delete a saved set of lines", "Delete Line Set", 0},
    {cmd::kLineEditor, "L&ine Editor", "View and edit the current lines", "Line Editor", 12},
    {cmd::kDayFirstDates, "&DD/MM/YYYY", "Show and type dates day first", "Day first", 0},
    {cmd::kMonthFirstDates, "&MM/DD/YYYY", "Show and type dates month first", "Month first", 0},
    {cmd::kLanguage, "&Language...", "Choose the language of the program", "Language", 0},
    {cmd::kOneClickPrediction, "One Click Prediction", "Predict and reduce in one step", "One Click Prediction", 19},
    {cmd::kLineAnalyser, "&Line Analyser", "Analyse one line group by group", "Line Analyser", 13},
    {cmd::kHistory, "&History", "View and edit the past draws", "History", 11},
    {cmd::kWinningNumbers, "&Winning Numbers", "Chart of the winning numbers; choose number filters", "Winning Numbers", 58},
    {cmd::kWinningFilters, "Winning &Filters", "Filter sets that would have caught past jackpots", "Winning Filters", 15},
    {cmd::kFiltersWindow, "F&ilters Window", "Bring the Filters window to the front", "Filters Window", 8},
    {cmd::kGroupStats, "&Group Statistics", "Bring the Group Statistics window to the front", "Group Statistics", 9},
    {cmd::kDrawsStats, "&Draws Statistics", "Bring the Draws Statistics window to the front", "Draws Statistics", 9},
    {cmd::kNumberStats, "&Number Statistics", "Bring the Winning Numbers window to the front", "Number Statistics", 9},
    {cmd::kNumberPairs, "Number &Pairs", "Bring the Winning Pairs window to the front", "Number Pairs", 9},
    {cmd::kNumberTriads, "Number &Triads", "Bring the Winning Triads window to the front", "Number Triads", 9},
    {cmd::kImportHistory, "&Import History Data", "Read past draws from a text file", "Import History Data", 0},
    {cmd::kExportHistory, "&Export History Data", "Write the past draws to a text file", "Export History Data", 0},
    {cmd::kImportResultsFile, "Import &Results File...", "Read past draws from a results file (CSV) as lotteries publish them", "Import Results File", 11},
    {cmd::kUpdateDraws, "&Update Draws", "Download the lottery's published results and add the new draws", "Update Draws", 11},
    {cmd::kExportResultsFile, "Export Results &File...", "Write the past draws to a CSV results file", "Export Results File", 11},
    {cmd::kCascade, "&Cascade", "Arrange the windows so that they overlap", "Cascade", 0},
    {cmd::kTile, "&Tile", "Arrange the windows side by side", "Tile", 0},
    {cmd::kStandardToolBar, "&Standard Tool Bar", "Show or hide the standard tool bar", "Standard Tool Bar", 0},
    {cmd::kDrawsToolBar, "&Draws Tool Bar", "Show or hide the draws tool bar", "Draws Tool Bar", 0},
    {cmd::kHelpContents, "&Contents", "The contents of the help", "Help Contents", 0},
    {cmd::kHelpIndex, "&Index...", "The index of the help", "Help Index", 0},
    {cmd::kGuidedTour, "&Guided Tour", "A guided tour of Sorvanta", "Guided Tour", 19},
    {cmd::kHelpDataFiles, "&Data and File Management", "Help on the data folder and its files", "Data and File Management", 16},
    {cmd::kHelpFilterCategories, "Filte&r Categories", "Help on the filter categories", "Filter Categories", 17},
    {cmd::kHelpFiltersWindow, "&Filters Window", "Help on the Filters window", "Filters Window", 8},
    {cmd::kHelpLineAnalyser, "&Line Analyser", "Help on the line analyser", "Line Analyser", 13},
    {cmd::kHelpLineEditor, "Line &Editor", "Help on the line editor", "Line Editor", 12},
    {cmd::kHelpStatistics, "S&tatistics", "Help on the statistics windows", "Statistics", 9},
    {cmd::kSupportMail, "&Vandor Support", "Write to Vandor support", "Vandor Support", 20},
    {cmd::kWebSite, "&Vandor Web Site", "Open the Vandor web site", "Vandor Web Site", 20},
    {cmd::kNews, "&News, Hints and Tips", "Read the latest news, hints and tips", "News, Hints and Tips", 20},
    {cmd::kUpdateServer, "&Update Server...", "Set the update server that offers lotteries, draws and news", "Update Server", 20},
    {cmd::kAbout, "&About Vandor...", "Program information, version and copyright", "About", 0},
    {cmd::kHelpOnTopic, "Help", "Help on the window in use", "Help", 0},
};
// clang-format on

// The menu bar: a popup opens with kPopup and its title and closes with kEnd;
// kSep is a separator.
constexpr int kSep = 0;
constexpr int kPopup = -1;
constexpr int kEnd = -2;
struct MenuEntry {
    int id;
    const char* title = nullptr;
};

// clang-format off
const MenuEntry kMenu[] = {
    {kPopup, "&File"},
      {cmd::kOpenLottery}, {cmd::kEditLottery}, {cmd::kNewLottery}, {kSep},
      {cmd::kOpenFilterFile}, {cmd::kNewFilterFile}, {kSep},
      {kPopup, "&File Transfers"}, {cmd::kExportWorkingFile}, {cmd::kImportWorkingFile}, {kEnd},
      {kSep},
      {kPopup, "Print &Lines"}, {cmd::kPrintLines}, {cmd::kLinesToFile}, {cmd::kLinesToCsv}, {kEnd},
      {kPopup, "Print &Group Statistics"}, {cmd::kPrintGroupStats}, {cmd::kGroupStatsToFile}, {kEnd},
      {kPopup, "Print Draws &Statistics"}, {cmd::kPrintDrawsStats}, {cmd::kDrawsStatsToFile}, {kEnd},
      {kPopup, "Print N&umber Statistics"}, {cmd::kPrintNumberStats}, {cmd::kNumberStatsToFile}, {kEnd},
      {kPopup, "Print Number P&air Statistics"}, {cmd::kPrintPairStats}, {cmd::kPairStatsToFile}, {kEnd},
      {kPopup, "Print Number &Triad Statistics"}, {cmd::kPrintTriadStats}, {cmd::kTriadStatsToFile}, {kEnd},
      {kSep},
      {cmd::kExit},
    {kEnd},
    {kPopup, "&Zorvex"},
      {cmd::kQuickStartWizard}, {cmd::kHotAndColdFilters}, {cmd::kHotNumberSets},
      {cmd::kRemoveCurrentFilters}, {kSep},
      {cmd::kCopyFilterSet}, {cmd::kPasteFilterSet}, {cmd::kLoadFilterSet}, {cmd::kLoadLineSet}, {kSep},
      {cmd::kSaveCurrentFilters}, {cmd::kSaveCurrentLines}, {kSep},
      {cmd::kDeleteFilterSet}, {cmd::kDeleteLineSet}, {cmd::kLineEditor}, {kSep},
      {kPopup, "Da&te Format..."}, {cmd::kDayFirstDates}, {cmd::kMonthFirstDates}, {kEnd},
      {cmd::kLanguage},
    {kEnd},
    {kPopup, "&Analysis"},
      {cmd::kLineAnalyser}, {kSep},
      {cmd::kHistory}, {cmd::kWinningNumbers}, {cmd::kWinningFilters}, {kSep},
      {cmd::kFiltersWindow}, {kSep},
      {cmd::kGroupStats}, {cmd::kDrawsStats}, {cmd::kNumberStats}, {cmd::kNumberPairs},
      {cmd::kNumberTriads}, {kSep},
      {cmd::kImportHistory}, {cmd::kExportHistory},
      {cmd::kImportResultsFile}, {cmd::kExportResultsFile}, {cmd::kUpdateDraws},
    {kEnd},
    {kPopup, "&Window"},
      {cmd::kCascade}, {cmd::kTile}, {cmd::kStandardToolBar}, {cmd::kDrawsToolBar},
    {kEnd},
    {kPopup, "&Help"},
      {cmd::kHelpContents}, {cmd::kHelpIndex}, {kSep},
      {cmd::kGuidedTour}, {kSep},
      {cmd::kHelpDataFiles}, {cmd::kHelpFilterCategories}, {cmd::kHelpFiltersWindow},
      {cmd::kHelpLineAnalyser}, {cmd::kHelpLineEditor}, {cmd::kHelpStatistics}, {kSep},
      {cmd::kSupportMail},
      {kPopup, "&Vandor on the Web"}, {cmd::kWebSite}, {cmd::kNews}, {kSep}, {cmd::kUpdateServer}, {kEnd},
      {kSep},
      {cmd::kAbout},
    {kEnd},
};
// clang-format on

bool isCheckable(int id) {
    return id == cmd::kDayFirstDates || id == cmd::kMonthFirstDates || id == cmd::kLineAnalyser ||
           id == cmd::kStandardToolBar || id == cmd::kDrawsToolBar || childOfCommand(id) >= 0;
}

}  // namespace

CommandTable::CommandTable(QObject* parent) : QObject(parent) {
    for (const CommandText& c : kCommands) {
        auto* a = new QAction(QString::fromLatin1(c.text), this);
        a->setObjectName(QStringLiteral("cmd%1").arg(c.id));
        a->setStatusTip(QString::fromLatin1(c.prompt));
        a->setToolTip(QString::fromLatin1(c.tip));
        a->setData(c.id);
        a->setCheckable(isCheckable(c.id));
        const QIcon icon = commandIcon(c.id);
        if (!icon.isNull() &&
            std::find(standardToolBarEntries().begin(), standardToolBarEntries().end(), c.id) !=
                standardToolBarEntries().end())
            a->setIcon(icon);
        a->setEnabled(false);
        a->setIconVisibleInMenu(false);
        const int id = c.id;
        connect(a, &QAction::triggered, this, [this, id, a] {
            // A check mark follows the state, never the click.
            if (a->isCheckable()) a->setChecked(!a->isChecked());
            if (auto it = handlers_.find(id); it != handlers_.end() && a->isEnabled()) (*it)();
        });
        actions_.insert(c.id, a);
        if (c.help > 0) helpContexts_.insert(c.id, c.help);
    }
    // F1 of the frame's window; every dialog has its own F1 (CKelDlg).
    actions_[cmd::kHelpOnTopic]->setShortcut(QKeySequence(Qt::Key_F1));
    actions_[cmd::kHelpOnTopic]->setShortcutContext(Qt::WindowShortcut);
    // The desktop's usual keys where they are free: the frame's own accelerators
    // are plain letters (the Filters window's buttons) and F1, and the menus keep
    // their mnemonics.
    actions_[cmd::kOpenLottery]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    actions_[cmd::kExit]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    actions_[cmd::kSaveCurrentFilters]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
}

void CommandTable::setHandler(int id, std::function<void()> handler) {
    handlers_.insert(id, std::move(handler));
}

void CommandTable::buildMenus(QMenuBar* bar, QMenu** windowMenu) {
    std::vector<QMenu*> stack;
    for (const MenuEntry& e : kMenu) {
        if (e.id == kPopup) {
            QMenu* menu = stack.empty() ? bar->addMenu(QString::fromLatin1(e.title))
                                        : stack.back()->addMenu(QString::fromLatin1(e.title));
            menu->setObjectName(QStringLiteral("menu") + QString::fromLatin1(e.title)
                                                             .remove(QLatin1Char('&'))
                                                             .remove(QLatin1Char(' '))
                                                             .remove(QLatin1Char('.')));
            if (stack.empty()) {
                connect(menu, &QMenu::aboutToShow, this, &CommandTable::aboutToShowMenu);
                if (QString::fromLatin1(e.title) == QStringLiteral("&Window") && windowMenu)
                    *windowMenu = menu;
            }
            menu->setToolTipsVisible(false);
            stack.push_back(menu);
        } else if (e.id == kEnd) {
            stack.pop_back();
        } else if (e.id == kSep) {
            stack.back()->addSeparator();
        } else {
            stack.back()->addAction(actions_.value(e.id));
        }
    }
}

const std::vector<int>& CommandTable::standardToolBarEntries() {
    static const std::vector<int> kEntries = {cmd::kLoadLineSet,
                                              cmd::kRemoveCurrentFilters,
                                              cmd::kLoadFilterSet,
                                              cmd::kSaveCurrentFilters,
                                              0,
                                              cmd::kQuickStartWizard,
                                              cmd::kHotAndColdFilters,
                                              0,
                                              cmd::kLineAnalyser,
                                              0,
                                              cmd::kHistory,
                                              cmd::kWinningNumbers,
                                              cmd::kWinningFilters,
                                              0,
                                              cmd::kFiltersWindow,
                                              0,
                                              cmd::kGroupStats,
                                              cmd::kDrawsStats,
                                              0,
                                              cmd::kNumberStats,
                                              cmd::kNumberPairs,
                                              cmd::kNumberTriads};
    return kEntries;
}

void CommandTable::fillStandardToolBar(QToolBar* bar) {
    for (int id : standardToolBarEntries()) {
        if (id == 0)
            bar->addSeparator();
        else
            bar->addAction(actions_.value(id));
    }
}

void CommandTable::removeFromMenus(int id) {
    QAction* a = actions_.value(id);
    if (!a) return;
    const auto objects = a->associatedObjects();
    for (QObject* o : objects)
        if (auto* menu = qobject_cast<QMenu*>(o)) menu->removeAction(a);
}

void CommandTable::update(const FrameFacts& facts) {
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        const CommandState s = commandState(it.key(), facts);
        QAction* a = it.value();
        a->setEnabled(handlers_.contains(it.key()) && s.enabled);
        if (a->isCheckable()) a->setChecked(s.checked);
    }
}

}  // namespace sorvanta::gui
