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
// is open, the tool tip of its tool bar button, and its help context. The texts
// are translated where they are shown, in CommandTable's context.
struct CommandText {
    int id;
    const char* text;
    const char* prompt;
    const char* tip;
    int help;
};

const CommandText kCommands[] = {
    {cmd::kOpenLottery, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Open Lotter&y"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Open another lottery"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Open Lottery"), 7},
    {cmd::kEditLottery, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Edit Lottery"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Change the settings of the current lottery"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Edit Lottery"), 7},
    {cmd::kNewLottery, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Ne&w Lottery"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Create a lottery of your own"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "New Lottery"), 7},
    {cmd::kOpenFilterFile, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Open Filter File"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Use another filter file of this lottery size"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Open Filter File"), 16},
    {cmd::kNewFilterFile, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&New Filter File"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Start a new filter file"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "New Filter File"), 16},
    {cmd::kExportWorkingFile,
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Export a Working File"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Copy a working file to another folder"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Export a Working File"), 16},
    {cmd::kImportWorkingFile,
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Import a Working File"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Copy a working file into the data folder"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Import a Working File"), 16},
    {cmd::kPrintLines, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Send to &Printer"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print the current lines"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print Lines"), 18},
    {cmd::kLinesToFile, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Send to &File"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Write the current lines to a text file"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Lines to File"), 18},
    {cmd::kLinesToCsv, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Send to &CSV File..."),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Write the current lines to a CSV file, one column per number"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Lines to CSV File"), 18},
    {cmd::kPrintGroupStats, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Send to &Printer"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print the group statistics"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print Group Statistics"), 10},
    {cmd::kGroupStatsToFile, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Send to &File"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Write the group statistics to a text file"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Group Statistics to File"), 10},
    {cmd::kPrintDrawsStats, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Send to &Printer"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print the draws statistics"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print Draws Statistics"), 10},
    {cmd::kDrawsStatsToFile, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Send to &File"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Write the draws statistics to a text file"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Draws Statistics to File"), 10},
    {cmd::kPrintNumberStats, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Send to &Printer"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print the number statistics"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print Number Statistics"), 10},
    {cmd::kNumberStatsToFile, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Send to &File"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Write the number statistics to a text file"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Number Statistics to File"), 10},
    {cmd::kPrintPairStats, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Send to &Printer"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print the number pair statistics"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print Pair Statistics"), 10},
    {cmd::kPairStatsToFile, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Send to &File"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Write the number pair statistics to a text file"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Pair Statistics to File"), 10},
    {cmd::kPrintTriadStats, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Send to &Printer"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print the number triad statistics"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print Triad Statistics"), 10},
    {cmd::kTriadStatsToFile, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Send to &File"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Write the number triad statistics to a text file"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Triad Statistics to File"), 10},
    {cmd::kExit, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "E&xit"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Save your work and quit Sorvanta"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Exit"), 0},
    {cmd::kQuickStartWizard,
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Quick Start Wizard"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Build a filter set step by step"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Quick Start Wizard"), 19},
    {cmd::kHotAndColdFilters,
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Hot and Cold Filters"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Choose filters by how hot or cold their groups are"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Hot and Cold Filters"), 67},
    {cmd::kHotNumberSets, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Hot Num&ber Sets"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Find the number sets that covered recent draws"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Hot Number Sets"), 68},
    {cmd::kRemoveCurrentFilters,
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Remove Current Filters"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Clear every filter of the current filter set"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Remove Current Filters"), 0},
    {cmd::kCopyFilterSet, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Copy filter set"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Copy the current filter set to the clipboard"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Copy Filter Set"), 0},
    {cmd::kPasteFilterSet, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Paste filter set"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Take a filter set from the clipboard"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Paste Filter Set"), 0},
    {cmd::kLoadFilterSet, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Load &Filter Set"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Load a saved filter set"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Load Filter Set"), 16},
    {cmd::kLoadLineSet, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Load &Line Set"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Load a saved set of lines"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Load Line Set"), 0},
    {cmd::kSaveCurrentFilters,
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Save Current Filters"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Save the current filter set under a title"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Save Current Filters"), 16},
    {cmd::kSaveCurrentLines,
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "S&ave Current Lines"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Save the current lines under a title"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Save Current Lines"), 0},
    {cmd::kDeleteFilterSet, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Delete Filter Set"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Delete a saved filter set"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Delete Filter Set"), 16},
    {cmd::kDeleteLineSet, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "D&elete Line Set"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Delete a saved set of lines"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Delete Line Set"), 0},
    {cmd::kLineEditor, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "L&ine Editor"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "View and edit the current lines"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Line Editor"), 12},
    {cmd::kDayFirstDates, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&DD/MM/YYYY"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Show and type dates day first"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Day first"), 0},
    {cmd::kMonthFirstDates, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&MM/DD/YYYY"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Show and type dates month first"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Month first"), 0},
    {cmd::kLanguage, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Language..."),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Choose the language of the program"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Language"), 0},
    {cmd::kOneClickPrediction,
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "One Click Prediction"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Predict and reduce in one step"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "One Click Prediction"), 19},
    {cmd::kLineAnalyser, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Line Analyser"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Analyse one line group by group"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Line Analyser"), 13},
    {cmd::kHistory, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&History"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "View and edit the past draws"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "History"), 11},
    {cmd::kWinningNumbers, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Winning Numbers"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Chart of the winning numbers; choose number filters"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Winning Numbers"), 58},
    {cmd::kWinningFilters, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Winning &Filters"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Filter sets that would have caught past jackpots"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Winning Filters"), 15},
    {cmd::kFiltersWindow, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "F&ilters Window"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Bring the Filters window to the front"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Filters Window"), 8},
    {cmd::kGroupStats, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Group Statistics"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Bring the Group Statistics window to the front"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Group Statistics"), 9},
    {cmd::kDrawsStats, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Draws Statistics"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Bring the Draws Statistics window to the front"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Draws Statistics"), 9},
    {cmd::kNumberStats, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Number Statistics"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Bring the Winning Numbers window to the front"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Number Statistics"), 9},
    {cmd::kNumberPairs, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Number &Pairs"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Bring the Winning Pairs window to the front"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Number Pairs"), 9},
    {cmd::kNumberTriads, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Number &Triads"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Bring the Winning Triads window to the front"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Number Triads"), 9},
    {cmd::kImportHistory, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Import History Data"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Read past draws from a text file"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Import History Data"), 0},
    {cmd::kExportHistory, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Export History Data"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Write the past draws to a text file"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Export History Data"), 0},
    {cmd::kImportResultsFile,
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Import &Results File..."),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Read past draws from a results file (CSV) as lotteries publish them"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Import Results File"), 11},
    {cmd::kUpdateDraws, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Update Draws"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Download the lottery's published results and add the new draws"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Update Draws"), 11},
    {cmd::kExportResultsFile,
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Export Results &File..."),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Write the past draws to a CSV results file"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Export Results File"), 11},
    {cmd::kCascade, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Cascade"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Arrange the windows so that they overlap"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Cascade"), 0},
    {cmd::kTile, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Tile"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Arrange the windows side by side"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Tile"), 0},
    {cmd::kStandardToolBar, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Standard Tool Bar"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Show or hide the standard tool bar"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Standard Tool Bar"), 0},
    {cmd::kDrawsToolBar, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Draws Tool Bar"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Show or hide the draws tool bar"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Draws Tool Bar"), 0},
    {cmd::kHelpContents, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Contents"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "The contents of the help"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Help Contents"), 0},
    {cmd::kHelpIndex, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Index..."),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "The index of the help"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Help Index"), 0},
    {cmd::kGuidedTour, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Guided Tour"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "A guided tour of Sorvanta"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Guided Tour"), 19},
    {cmd::kHelpDataFiles,
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Data and File Management"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Help on the data folder and its files"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Data and File Management"), 16},
    {cmd::kHelpFilterCategories,
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Filte&r Categories"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Help on the filter categories"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Filter Categories"), 17},
    {cmd::kHelpFiltersWindow, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Filters Window"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Help on the Filters window"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Filters Window"), 8},
    {cmd::kHelpLineAnalyser, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Line Analyser"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Help on the line analyser"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Line Analyser"), 13},
    {cmd::kHelpLineEditor, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Line &Editor"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Help on the line editor"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Line Editor"), 12},
    {cmd::kHelpStatistics, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "S&tatistics"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Help on the statistics windows"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Statistics"), 9},
    {cmd::kSupportMail, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Vandor Support"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Write to Vandor support"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Vandor Support"), 20},
    {cmd::kWebSite, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Vandor Web Site"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Open the Vandor web site"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Vandor Web Site"), 20},
    {cmd::kNews, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&News, Hints and Tips"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Read the latest news, hints and tips"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "News, Hints and Tips"), 20},
    {cmd::kUpdateServer, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Update Server..."),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable",
                       "Set the update server that offers lotteries, draws and news"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Update Server"), 20},
    {cmd::kAbout, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&About Vandor..."),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Program information, version and copyright"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "About"), 0},
    {cmd::kHelpOnTopic, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Help"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Help on the window in use"),
     QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Help"), 0},
};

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
    {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&File")},
      {cmd::kOpenLottery}, {cmd::kEditLottery}, {cmd::kNewLottery}, {kSep},
      {cmd::kOpenFilterFile}, {cmd::kNewFilterFile}, {kSep},
      {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&File Transfers")}, {cmd::kExportWorkingFile}, {cmd::kImportWorkingFile}, {kEnd},
      {kSep},
      {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print &Lines")}, {cmd::kPrintLines}, {cmd::kLinesToFile}, {cmd::kLinesToCsv}, {kEnd},
      {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print &Group Statistics")}, {cmd::kPrintGroupStats}, {cmd::kGroupStatsToFile}, {kEnd},
      {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print Draws &Statistics")}, {cmd::kPrintDrawsStats}, {cmd::kDrawsStatsToFile}, {kEnd},
      {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print N&umber Statistics")}, {cmd::kPrintNumberStats}, {cmd::kNumberStatsToFile}, {kEnd},
      {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print Number P&air Statistics")}, {cmd::kPrintPairStats}, {cmd::kPairStatsToFile}, {kEnd},
      {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Print Number &Triad Statistics")}, {cmd::kPrintTriadStats}, {cmd::kTriadStatsToFile}, {kEnd},
      {kSep},
      {cmd::kExit},
    {kEnd},
    {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Zorvex")},
      {cmd::kQuickStartWizard}, {cmd::kHotAndColdFilters}, {cmd::kHotNumberSets},
      {cmd::kRemoveCurrentFilters}, {kSep},
      {cmd::kCopyFilterSet}, {cmd::kPasteFilterSet}, {cmd::kLoadFilterSet}, {cmd::kLoadLineSet}, {kSep},
      {cmd::kSaveCurrentFilters}, {cmd::kSaveCurrentLines}, {kSep},
      {cmd::kDeleteFilterSet}, {cmd::kDeleteLineSet}, {cmd::kLineEditor}, {kSep},
      {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "Da&te Format...")}, {cmd::kDayFirstDates}, {cmd::kMonthFirstDates}, {kEnd},
      {cmd::kLanguage},
    {kEnd},
    {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Analysis")},
      {cmd::kLineAnalyser}, {kSep},
      {cmd::kHistory}, {cmd::kWinningNumbers}, {cmd::kWinningFilters}, {kSep},
      {cmd::kFiltersWindow}, {kSep},
      {cmd::kGroupStats}, {cmd::kDrawsStats}, {cmd::kNumberStats}, {cmd::kNumberPairs},
      {cmd::kNumberTriads}, {kSep},
      {cmd::kImportHistory}, {cmd::kExportHistory},
      {cmd::kImportResultsFile}, {cmd::kExportResultsFile}, {cmd::kUpdateDraws},
    {kEnd},
    {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Window")},
      {cmd::kCascade}, {cmd::kTile}, {cmd::kStandardToolBar}, {cmd::kDrawsToolBar},
    {kEnd},
    {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Help")},
      {cmd::kHelpContents}, {cmd::kHelpIndex}, {kSep},
      {cmd::kGuidedTour}, {kSep},
      {cmd::kHelpDataFiles}, {cmd::kHelpFilterCategories}, {cmd::kHelpFiltersWindow},
      {cmd::kHelpLineAnalyser}, {cmd::kHelpLineEditor}, {cmd::kHelpStatistics}, {kSep},
      {cmd::kSupportMail},
      {kPopup, QT_TRANSLATE_NOOP("sorvanta::gui::CommandTable", "&Vandor on the Web")}, {cmd::kWebSite}, {cmd::kNews}, {kSep}, {cmd::kUpdateServer}, {kEnd},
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
        auto* a = new QAction(tr(c.text), this);
        a->setObjectName(QStringLiteral("cmd%1").arg(c.id));
        a->setStatusTip(tr(c.prompt));
        a->setToolTip(tr(c.tip));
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
            QMenu* menu =
                stack.empty() ? bar->addMenu(tr(e.title)) : stack.back()->addMenu(tr(e.title));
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
