#include "core/session/filter_commands.h"

#include <algorithm>
#include <cctype>

#include "core/base/file_error.h"
#include "core/base/numbered_strings.h"
#include "core/engine/category_tests.h"
#include "core/filters/filter_apply.h"
#include "core/filters/filter_file.h"
#include "core/filters/filter_messages.h"
#include "core/filters/user_ranges.h"
#include "core/session/internal/workspace_access.h"
#include "core/session/workspace.h"

namespace sorvanta {
namespace {

constexpr size_t kMaxTitleLength = 50;
constexpr size_t kMaxFileNameLength = 12;  // what a lottery record's filterFile holds

bool endsWithNoCase(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(),
                      s.end() - static_cast<std::ptrdiff_t>(suffix.size()), [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

bool validFileName(const std::string& name, const std::string& extension) {
    if (name.size() <= extension.size() || name.size() > kMaxFileNameLength) return false;
    for (unsigned char c : name)
        if (c < 32 ||
            std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    return name[0] != '.' && name[0] != ' ';
}

std::string cleanTitle(const std::string& typed) {
    std::string t;
    for (char c : typed)
        if (c != '[' && c != ']' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) t += c;
    if (t.size() > kMaxTitleLength) t.resize(kMaxTitleLength);
    return t;
}

}  // namespace

FilterSetCommands::FilterSetCommands(Workspace& ws, FilterDialogs dialogs, FilterHooks hooks)
    : ws_(ws), dialogs_(std::move(dialogs)), hooks_(std::move(hooks)) {}

std::string FilterSetCommands::currentTitle() const {
    return st(ws_).filterSetTitle.empty() ? std::string(filtermsg::kUntitled)
                                          : st(ws_).filterSetTitle;
}

std::string FilterSetCommands::filterFile() const {
    return fieldText(st(ws_).lottery.filterFile);
}

bool FilterSetCommands::readCurrentFile(std::vector<std::string>& lines) {
    FileError error;
    if (readFilterFile(ws_.fs(), filterFile(), lines, &error)) return true;
    reportFileError(ws_.prompt(), error);
    return false;
}

void FilterSetCommands::changed() {
    if (hooks_.filterSetChanged) hooks_.filterSetChanged();
}

bool FilterSetCommands::filtersPresent() const {
    return hasFilters(st(ws_).filterSet);
}

bool FilterSetCommands::filterFileHasSets() const {
    const auto size = ws_.fs().size(filterFile());
    return size && *size > 0;
}

bool FilterSetCommands::filterFilesExist() const {
    return !ws_.fs().list(filterFileExtension(st(ws_).lottery.highestNumber)).empty();
}

void FilterSetCommands::clearFilterSet() {
    const LinesChange announce(ws_);
    st(ws_).filterSet.clearChoice();
    st(ws_).filterSet.lines.clear();
    st(ws_).secondSet.lines.clear();
    st(ws_).lineCount = 0;
    st(ws_).currentLineSetTitle.clear();
    st(ws_).reductionState = 0;
    st(ws_).filterSetModified = false;
}

void FilterSetCommands::removeCurrentFilters() {
    const WorkspaceChange announce(ws_, {.filterSet = true});
    clearFilterSet();
    st(ws_).filterSetNew = true;
    changed();
}

std::string FilterSetCommands::copyFilterSet() const {
    return formatSection(currentTitle(), st(ws_).lottery.ballsDrawn, st(ws_).filterSet);
}

bool FilterSetCommands::confirmDiscard(bool allowCancel) {
    if (!st(ws_).filterSetModified || !hasFilters(st(ws_).filterSet)) return true;
    const std::string text = strprintf(filtermsg::kSaveChanges, currentTitle().c_str());
    const Answer a = allowCancel ? ws_.prompt().askYesNoCancel(text) : ws_.prompt().askYesNo(text);
    if (a == Answer::Cancel) return false;
    if (a == Answer::Yes) return saveCurrentFilters();
    return true;
}

bool FilterSetCommands::replaceOrAdd(bool saveQuestionCancels) {
    if (!hasFilters(st(ws_).filterSet)) return true;
    Choice choice;
    choice.id = filtermsg::kLoadedFiltersCaption;
    choice.text = filtermsg::kReplaceOrAdd;
    choice.options = {filtermsg::kReplace, filtermsg::kAdd};
    const int answer = ws_.prompt().choose(choice);
    if (answer == 1) return true;
    if (answer != 0) return false;
    if (!confirmDiscard(saveQuestionCancels)) return false;
    clearFilterSet();
    return true;
}

void FilterSetCommands::applySection(const FilterSection& section) {
    if (hooks_.stopLineCounter) hooks_.stopLineCounter();
    applyLoadedLines(st(ws_).filterSet, section, st(ws_).catalogue, ws_.prompt());
    st(ws_).filterSetTitle = section.header.title;
    st(ws_).filterSetModified = false;
    changed();
}

bool FilterSetCommands::pasteFilterSet(const std::optional<std::string>& text) {
    const WorkspaceChange announce(ws_, {.filterSet = true});
    // The text is read and checked whole before anything is asked or changed.
    std::optional<FilterSection> section;
    if (text) section = parseClipboardText(*text, st(ws_).catalogue, st(ws_).lottery.bonusSetSize);
    if (!section) {
        ws_.prompt().inform(filtermsg::kClipboardNotValid, MessageIcon::Warning);
        return false;
    }
    if (section->options && section->options->locksReset)
        ws_.prompt().inform(filtermsg::kLocksReset);
    if (!replaceOrAdd()) return false;
    applySection(*section);
    st(ws_).filterSetNew = true;  // the pasted title need not name a section of the file
    return true;
}

std::optional<FilterSection> FilterSetCommands::readSection(const std::vector<std::string>& lines,
                                                            const std::string& title,
                                                            bool& notValid) {
    notValid = false;
    std::optional<FilterSection> section;
    std::string problem;
    readFilterSection(lines, title, st(ws_).catalogue, st(ws_).lottery.bonusSetSize, section,
                      &problem);
    if (!section) {
        notValid = true;
        std::string text = strprintf(filtermsg::kSetNotValid, title.c_str(), filterFile().c_str());
        if (!problem.empty()) text += "\n(" + problem + ".)";
        ws_.prompt().inform(text, MessageIcon::Warning);
        return std::nullopt;
    }
    if (section->options && section->options->locksReset)
        ws_.prompt().inform(filtermsg::kLocksReset);
    return section;
}

bool FilterSetCommands::loadFilterSet() {
    const WorkspaceChange announce(ws_, {.filterSet = true});
    if (hooks_.stopLineCounter) hooks_.stopLineCounter();
    std::vector<std::string> lines;
    if (!readCurrentFile(lines)) return false;
    const std::vector<std::string> titles = usableTitles(lines, st(ws_).lottery.ballsDrawn);
    if (titles.empty()) {
        ws_.prompt().inform(filtermsg::kNoUsableSets);
        return false;
    }
    Choice choice;
    choice.id = filtermsg::kSelectFilterSet;
    choice.text = filtermsg::kSelectFilterSet;
    choice.options = titles;
    const int picked = ws_.prompt().choose(choice);
    if (picked < 0 || picked >= static_cast<int>(titles.size())) return false;
    const std::string& title = titles[static_cast<size_t>(picked)];

    // The section is read and checked whole before anything is asked or changed.
    bool notValid = false;
    const auto section = readSection(lines, title, notValid);
    if (!section) return false;
    if (!replaceOrAdd()) return false;
    applySection(*section);
    st(ws_).filterSetNew = false;
    return true;
}

bool FilterSetCommands::saveCurrentFilters() {
    const WorkspaceChange announce(ws_, {.filterSet = true});
    const std::string file = filterFile();
    std::vector<std::string> lines;
    if (!readCurrentFile(lines)) return false;
    FileError error;
    const std::vector<std::string> titles = sectionTitles(lines);
    const std::string current = currentTitle();
    std::string title;
    bool update = false;
    for (;;) {
        if (!dialogs_.saveFilterSet) return false;
        SaveFilterSetRequest request;
        request.title = current;
        request.fileName = file;
        request.updateEnabled = !st(ws_).filterSetNew;
        request.updatePreselected = !st(ws_).filterSetNew;
        const auto answer = dialogs_.saveFilterSet(request);
        if (!answer) return false;
        title = cleanTitle(answer->title);
        update = answer->update && !st(ws_).filterSetNew;
        if (title.empty()) {
            ws_.prompt().inform(filtermsg::kEnterTitle, MessageIcon::Warning);
            continue;
        }
        const bool used = std::find(titles.begin(), titles.end(), title) != titles.end();
        if (used && !(update && title == current)) {
            ws_.prompt().inform(filtermsg::kTitleUsed);
            continue;
        }
        break;
    }
    std::vector<std::string> out = update ? withoutSection(lines, current) : lines;
    appendSection(out, formatSection(title, st(ws_).lottery.ballsDrawn, st(ws_).filterSet));
    if (!writeFilterFile(ws_.fs(), file, out, &error)) {
        reportFileError(ws_.prompt(), error);
        return false;
    }
    st(ws_).filterSetTitle = title;
    st(ws_).filterSetModified = false;
    st(ws_).filterSetNew = false;
    return true;
}

bool FilterSetCommands::deleteFilterSet() {
    const WorkspaceChange announce(ws_, {.filterSet = true});
    const std::string file = filterFile();
    std::vector<std::string> lines;
    if (!readCurrentFile(lines)) return false;
    FileError error;
    const std::vector<std::string> titles = usableTitles(lines, st(ws_).lottery.ballsDrawn);
    if (titles.empty()) {
        ws_.prompt().inform(filtermsg::kNoUsableSets);
        return false;
    }
    Choice choice;
    choice.id = std::string(filtermsg::kSelectFilterSet) + ":Delete";
    choice.text = filtermsg::kSelectFilterSet;
    choice.options = titles;
    const int picked = ws_.prompt().choose(choice);
    if (picked < 0 || picked >= static_cast<int>(titles.size())) return false;
    const std::string& title = titles[static_cast<size_t>(picked)];
    if (ws_.prompt().askOkCancel(strprintf(filtermsg::kDeleteSet, title.c_str())) != Answer::Ok)
        return false;
    if (!writeFilterFile(ws_.fs(), file, withoutSection(lines, title), &error)) {
        reportFileError(ws_.prompt(), error);
        return false;
    }
    if (title == currentTitle()) {
        st(ws_).filterSetTitle = filtermsg::kUntitled;
        if (hasFilters(st(ws_).filterSet)) {
            st(ws_).filterSetModified = true;
            currentSectionDeleted_ = true;
        }
    }
    return true;
}

bool FilterSetCommands::openFilterFile() {
    const WorkspaceChange announce(ws_, {.filterSet = true});
    const std::vector<std::string> files =
        ws_.fs().list(filterFileExtension(st(ws_).lottery.highestNumber));
    if (files.empty()) return false;
    Choice choice;
    choice.id = filtermsg::kSelectFile;
    choice.text = filtermsg::kSelectFile;
    choice.options = files;
    const int picked = ws_.prompt().choose(choice);
    if (picked < 0 || picked >= static_cast<int>(files.size())) return false;
    const std::string& name = files[static_cast<size_t>(picked)];
    if (name.size() > kMaxFileNameLength) {
        ws_.prompt().inform(strprintf(filtermsg::kFilterFileNameTooLong, name.c_str()),
                            MessageIcon::Warning);
        return false;
    }
    setFieldText(st(ws_).lottery.filterFile, name);
    st(ws_).filterSetNew = true;
    if (hooks_.filterFileChanged) hooks_.filterFileChanged();
    return true;
}

bool FilterSetCommands::newFilterFile() {
    const WorkspaceChange announce(ws_, {.filterSet = true});
    const std::string extension = filterFileExtension(st(ws_).lottery.highestNumber);
    std::string name;
    for (;;) {
        if (!dialogs_.newFilterFileName) return false;
        const auto typed = dialogs_.newFilterFileName();
        if (!typed) return false;
        name = *typed;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        if (!endsWithNoCase(name, extension)) name += extension;
        if (!validFileName(name, extension)) {
            ws_.prompt().inform(filtermsg::kInvalidFileName);
            continue;
        }
        if (ws_.fs().exists(name)) {
            ws_.prompt().inform(filtermsg::kFileNameInUse);
            continue;
        }
        break;
    }
    FileError error;
    if (!writeFilterFile(ws_.fs(), name, {}, &error)) {
        reportFileError(ws_.prompt(), error);
        return false;
    }
    setFieldText(st(ws_).lottery.filterFile, name);
    st(ws_).filterSetNew = true;
    if (hooks_.filterFileChanged) hooks_.filterFileChanged();
    return true;
}

bool FilterSetCommands::applyGroupChoice(const LineGroups& groups) {
    const WorkspaceChange announce(ws_, {.filterSet = true});
    if (!hasFilters(st(ws_).filterSet)) {
        st(ws_).filterSetTitle = filtermsg::kUntitled;
        st(ws_).filterSetNew = true;
    }
    if (!replaceOrAdd()) return false;
    selectGroups(st(ws_).filterSet, groups, st(ws_).catalogue);
    st(ws_).filterSetModified = hasFilters(st(ws_).filterSet);
    changed();
    return true;
}

bool FilterSetCommands::selectGroupsOfLine(const Line& line) {
    const WorkspaceChange announce(ws_, {.filterSet = true});
    std::copy(std::begin(line.numbers), std::end(line.numbers),
              st(ws_).filterSet.currentLine.begin());
    return applyGroupChoice(
        classifyLine(st(ws_).catalogue.classifier(), st(ws_).filterSet.currentLine.data()));
}

Expected<void> mayEditUserRanges(const Workspace& ws, int category) {
    if (!ws.filterSet().categoryActive(category)) return {};
    const std::string name(ws.catalogue().categoryName(category));
    return textProblem(strprintf(filtermsg::kUserFiltersInUse, name.c_str()),
                       MessageIcon::Information);
}

bool storeUserRanges(Workspace& ws, int category, const std::array<UserRange, 11>& ranges) {
    UserRange* stored = userRangesOf(st(ws).userFilters, category);
    if (!stored) return false;
    bool same = true;
    for (size_t i = 0; i < ranges.size(); ++i)
        same = same && stored[i].low == ranges[i].low && stored[i].high == ranges[i].high;
    if (same) return false;
    std::copy(ranges.begin(), ranges.end(), stored);
    st(ws).catalogue.applyUserRanges(st(ws).userFilters);
    return true;
}

void openLotteryFilters(Workspace& ws) {
    st(ws).catalogue = buildCatalogue(st(ws).lottery, st(ws).userFilters);
    st(ws).filterSet.classifier = &st(ws).catalogue.classifier();
    st(ws).secondSet.classifier = &st(ws).catalogue.classifier();
    if (!st(ws).catalogue.valid()) return;
    const std::string def = defaultFilterFileName(st(ws).lottery.highestNumber);
    FileError error;
    if (!ws.fs().exists(def) && !writeFilterFile(ws.fs(), def, {}, &error))
        reportFileError(ws.prompt(), error);
    const std::string named = fieldText(st(ws).lottery.filterFile);
    if (named.empty() || !ws.fs().openRead(named)) setFieldText(st(ws).lottery.filterFile, def);
}

}  // namespace sorvanta
