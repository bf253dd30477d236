#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/problem.h"
#include "core/base/settings_store.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/lottery_settings_form.h"
#include "core/session/workspace.h"

namespace sorvanta {

// The lottery file that a start-up argument names: when the argument is longer
// than 5 characters, surrounding double quotes are stripped; a name ending in
// ".kel" or ".hst" (from its last ".", in any case) gives the file name after the
// last "\" or "/" with ".kel", used when the data folder holds a file of that
// name without regard to case (the folder's spelling is returned).
std::optional<std::string> lotteryFileFromArgument(std::string_view argument, FileSystem& fs);

// Said when a start-up argument names a lottery the data folder does not hold.
inline constexpr const char* kNoLotteryOfArgument =
    "%s names the lottery %s, which is not in the data folder.\nThe lottery used last is "
    "opened instead.";

// Reads the current lottery record at start-up: from the argument's lottery file,
// else Settings/CurrentLottery (after kNoLotteryOfArgument when the argument
// named a lottery that is not there). No name, a file that cannot be opened or
// one that fails validation (string 273; the file is deleted) leaves no lottery
// current.
void readStartupLottery(Workspace& ws, const SettingsStore& settings, std::string_view argument);

// Asked when no lottery is current; runs the chooser and, on OK, makes the chosen
// record the workspace's lottery (see adoptChosenLottery). False for Cancel.
using LotteryChooser = std::function<bool(Workspace&)>;

// Makes the workspace's lottery ready for use, after a switch or an edit:
// loads its history (all draws, corruption reported) and user filters, brings
// statsRange and winningFilterDraws into range (string 286 above 300 draws),
// settles the filter file (the default "vandor.f%02d" is created empty when
// missing, and a missing other file falls back to it), and sets totalLines, the
// line set file name and the recency thresholds, and recomputes the statistics
// with their reports. When no lottery is current the
// chooser runs first; its Cancel gives false and changes nothing.
// `justChosen` is true after Open Lottery and New Lottery.
bool makeLotteryCurrent(Workspace& ws, bool justChosen, const LotteryChooser& chooseLottery);

// A chosen lottery becomes current: the record is copied whole, the
// structure-changed flag is computed against the lottery it replaces, and the
// choice is recorded (Settings/CurrentLottery, Control.ini).
void adoptChosenLottery(Workspace& ws, SettingsStore& settings, const LotteryDefinition& chosen);

// Lottery Settings' OK on a validated form (see applyLotterySettings): the
// workspace's lottery record takes the form, for a new lottery starting from
// the current record. makeLotteryCurrent then makes it ready. For a new
// lottery a leftover history file of its name is settled first
// (settleLeftoverHistory, with its message); false, with nothing changed, when
// it could not be set aside.
bool applyLotterySettingsToWorkspace(Workspace& ws, SettingsStore& settings,
                                     const LotterySettingsForm& form);

// Open Lottery's choice: the chosen record becomes current (adoptChosenLottery),
// is made ready (makeLotteryCurrent after a choice) and counts one more opening.
// False when it could not be made ready.
bool openChosenLottery(Workspace& ws, SettingsStore& settings, const LotteryDefinition& chosen);

// saveCurrentLottery with the running statsRange and winning-filter draw count
// copied into the record first. Nothing happens when no lottery is current.
Expected<void> saveWorkspaceLottery(Workspace& ws);

// Opens lottery file `fileName` for reading without making it the desktop
// program's current lottery (the command-line tool): the record (an invalid
// file is reported and kept, see ReadLotteryOptions), its user filter block,
// with `loadDraws` its history as the desktop program holds it (newest first,
// only the play days when playDays is set, dates in the workspace's date
// order; a missing history file means no draws and is not created), every draw
// in use. Nothing in the data folder changes, except that with
// `keepDamagedCopy` (a command that will write) a history file with damaged
// records is copied aside before anything can write over it. The workspace is
// left without a lottery unless the result is Ok.
ReadLotteryResult openLotteryForReading(Workspace& ws, const std::string& fileName, bool loadDraws,
                                        bool* shorterThanRecord = nullptr,
                                        bool keepDamagedCopy = false);

// Builds the catalogue of the current lottery (user filter groups included)
// and the line total it gives. False when the lottery cannot be filtered.
bool buildWorkspaceCatalogue(Workspace& ws);

// The lottery's shape for the status bar: strings 357, 356 or 355 by bonus balls,
// in UTF-8.
std::string lotteryShapeText(const LotteryDefinition& lottery);

// "Sorvanta", then " - name", and with play days " - name <Wed Sat only>": the
// abbreviated day names (`shortDayNames`, Sunday first, UTF-8) of the set days,
// each followed by a space, then string 74. The result is UTF-8.
std::string frameTitle(const LotteryDefinition& lottery,
                       const std::array<std::string, 7>& shortDayNames);

// "Kellines." followed by the bonus balls (separate set) or the balls drawn, and
// the highest number.
std::string lineSetFileNameOf(const LotteryDefinition& lottery);

std::array<int, 3> recencyThresholdsOf(const LotteryDefinition& lottery);

// The date order commands: nothing when `dateOrder` is already in force;
// otherwise the dates of the draws in memory are rewritten, the date lists of
// the draws tool bar are refilled (Selected Draws mode reloads its range) and
// the statistics and their reports are rebuilt. True when the order changed.
bool changeDateOrder(Workspace& ws, int dateOrder);

// Showing the draws tool bar: the draws are reloaded through its date lists
// (the selected range in Selected Draws mode, else every draw) and all of them
// are put in use.
void reloadDrawsThroughDateLists(Workspace& ws);

// Closing the program while a build or a reduction runs (Yes / No): Yes stops
// the work at once and closes the program, No lets the work go on.
inline constexpr const char* kStopWorkOnClose =
    "Sorvanta is still working on the current lines.\n\n"
    "Stop the work and close Sorvanta?";

// The workspace part of the shutdown: writes Settings/DateFormat, returns
// statsRange to its saved value in Selected Draws mode, and saves the lottery
// (the problem when it could not be saved).
Expected<void> shutdownWorkspace(Workspace& ws, SettingsStore& settings);

}  // namespace sorvanta
