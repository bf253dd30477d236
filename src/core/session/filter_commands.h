#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/base/problem.h"
#include "core/filters/filter_text.h"
#include "core/filters/line_groups.h"
#include "core/lines/line.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

class Workspace;

// The "Save Filter Set" dialog: what it is shown and what it returns.
struct SaveFilterSetRequest {
    std::string title;              // proposed title (the current one, "Untitled" when none)
    std::string fileName;           // the current filter file
    bool updateEnabled = true;      // "&Update current set" (off for a new set)
    bool updatePreselected = true;  // else "&New filter set" is preselected
};
struct SaveFilterSetAnswer {
    std::string title;  // as typed; "[" and "]" are removed and it is cut to 50
    bool update = false;
};

// Dialogs that take typed input; a front end plugs its windows in. An empty
// function, or a nullopt answer, is Cancel. Lists (Select Filter Set, Select
// File) and the Replace/Add question go through UserPrompt::choose with the ids
// filtermsg::kSelectFilterSet, kSelectFilterSet + ":Delete", kSelectFile and
// kLoadedFiltersCaption.
struct FilterDialogs {
    std::function<std::optional<SaveFilterSetAnswer>(const SaveFilterSetRequest&)> saveFilterSet;
    // "New Filter File": "Enter new file name:".
    std::function<std::optional<std::string>()> newFilterFileName;
};

// Notifications to the windows.
struct FilterHooks {
    // Waits until the background line counter has stopped (before a load).
    std::function<void()> stopLineCounter;
    // The current filter set changed (load, paste, remove, a group choice): the
    // Filters window is activated and repainted and the line counter restarts.
    std::function<void()> filterSetChanged;
    // The lottery's filter file changed (the status bar shows it).
    std::function<void()> filterFileChanged;
};

// The filter-set commands of the main menu and the operations other windows
// use, on the workspace's current filter set. Every question and message goes
// through the workspace's UserPrompt; files through its FileSystem, failures
// reported with reportFileError. REQUIRES: the workspace's catalogue is valid.
class FilterSetCommands {
public:
    FilterSetCommands(Workspace& ws, FilterDialogs dialogs = {}, FilterHooks hooks = {});

    // "&Remove Current Filters": clearFilterSet, and the set is new.
    void removeCurrentFilters();
    // Empties the current set's filters and options and the lines of both sets;
    // clears the modified flag.
    void clearFilterSet();
    // "&Copy filter set": the clipboard text (header, option line, category lines).
    std::string copyFilterSet() const;
    // "&Paste filter set" with the clipboard's text (nullopt: none). True when applied.
    bool pasteFilterSet(const std::optional<std::string>& clipboardText);
    // "Load &Filter Set". True when a set was applied.
    bool loadFilterSet();
    // "&Save Current Filters". True when saved.
    bool saveCurrentFilters();
    // "&Delete Filter Set". True when a section was deleted.
    bool deleteFilterSet();
    // The saved section of the current set was deleted during the run while the
    // set held filters: the shutdown then offers to save it (confirmDiscard).
    bool currentSectionDeleted() const { return currentSectionDeleted_; }
    // "&Open Filter File". True when another file became the filter file.
    bool openFilterFile();
    // "&New Filter File". True when a file was created.
    bool newFilterFile();

    // The save-changes prompt. False when the caller must stop (Cancel, or the
    // save it asked for was cancelled or failed).
    bool confirmDiscard(bool allowCancel);
    // The replace-or-add prompt before filters are loaded from elsewhere. False
    // for Cancel; on Replace the set is cleared after confirmDiscard, whose
    // save question offers Cancel with `saveQuestionCancels` (Hot and Cold
    // Filters) and is Yes/No otherwise.
    bool replaceOrAdd(bool saveQuestionCancels = false);
    // Selects each given group (the winning filters), after the replace-or-add
    // prompt. False when cancelled.
    bool applyGroupChoice(const LineGroups& groups);
    // Classifies `line` and selects its groups (the line analyser).
    bool selectGroupsOfLine(const Line& line);

    // Command enabling.
    bool filtersPresent() const;     // Remove, Copy, Save
    bool filterFileHasSets() const;  // Load, Delete: the file exists and is not empty
    bool filterFilesExist() const;   // Open: some "*.f%02d" file exists

private:
    std::optional<FilterSection> readSection(const std::vector<std::string>& lines,
                                             const std::string& title, bool& notValid);
    void applySection(const FilterSection& section);
    void changed();
    std::string currentTitle() const;
    std::string filterFile() const;
    // Reads the lottery's filter file; a failure is reported and gives false.
    bool readCurrentFile(std::vector<std::string>& lines);

    Workspace& ws_;
    FilterDialogs dialogs_;
    FilterHooks hooks_;
    bool currentSectionDeleted_ = false;
};

// "&Edit Filters" of user category 22 or 23: the problem "One or more "%s" user
// filters are currently in use..." when the current set selects a group of it.
Expected<void> mayEditUserRanges(const Workspace& ws, int category);
// Stores edited ranges of user category 22 or 23 into the user filter block when
// they differ from the stored ones, and rebuilds the category's lookups, labels
// and sizes. True when they changed (the caller then recomputes the statistics
// and refreshes the filter list).
bool storeUserRanges(Workspace& ws, int category, const std::array<UserRange, 11>& ranges);

// When a lottery opens: builds the catalogue, creates the default filter file
// "vandor.f%02d" when it does not exist, and makes it the lottery's filter file
// when the one named cannot be opened.
void openLotteryFilters(Workspace& ws);

}  // namespace sorvanta
