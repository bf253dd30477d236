#include "core/session/filter_commands.h"

#include <algorithm>
#include <cctype>

#include "core/base/file_error.h"
#include "core/base/numbered_strings.h"
#include "core/session/workspace.h"
#include "core/engine/category_tests.h"
#include "core/filters/filter_apply.h"
#include "core/filters/filter_file.h"
#include "core/filters/filter_messages.h"
#include "core/filters/user_ranges.h"

namespace sorvanta {
namespace {

constexpr size_t kMaxTitleLength = 50;
constexpr size_t kMaxFileNameLength = 12;  // what a lottery record's filterFile holds

bool endsWithNoCase(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), s.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

bool validFileName(const std::string& name, const std::string& extension) {
    if (name.size() <= extension.size() || name.size() > kMaxFileNameLength) return false;
    for (unsigned char c : name)
        if (c < 32 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    return name[0] != '.' && name[0] != ' ';
}

std::string cleanTitle(const std::string& typed) {
    std::string t;
    for (char c : typed)
        if (c != '[' && c != ']') t += c;
    if (t.size() > kMaxTitleLength) t.resize(kMaxTitleLength);
    return t;
}

}  // namespace

FilterSetCommands::FilterSetCommands(Workspace& ws, FilterDialogs dialogs, FilterHooks hooks)
    : ws_(ws), dialogs_(std::move(dialogs)), hooks_(std::move(hooks)) {}

std::string FilterSetCommands::currentTitle() const {
    return ws_.filterSetTitle.empty() ? std::string(filtermsg::kUntitled) : ws_.filterSetTitle;
}

std::string FilterSetCommands::filterFile() const { return fieldText(ws_.lottery.filterFile); }

bool FilterSetCommands::readCurrentFile(std::vector<std::string>& lines) {
    FileError error;
    if (readFilterFile(ws_.fs(), filterFile(), lines, &error)) return true;
    reportFileError(ws_.prompt(), error);
    return false;
}

void FilterSetCommands::changed() {
    if (hooks_.filterSetChanged) hooks_.filterSetChanged();
}

bool FilterSetCommands::filtersPresent() const { return hasFilters(ws_.filterSet); }

bool FilterSetCommands::filterFileHasSets() const {
    const auto size = ws_.fs().size(filterFile());
    return size && *size > 0;
}

bool FilterSetCommands::filterFilesExist() const {
    return !ws_.fs().list(filterFileExtension(ws_.lottery.highestNumber)).empty();
}

void FilterSetCommands::clearFilterSet() {
    ws_.filterSet.clearChoice();
    ws_.filterSet.lines.clear();
    ws_.secondSet.lines.clear();
    ws_.lineCount = 0;
    ws_.reductionState = 0;
    ws_.filterSetModified = false;
}

void FilterSetCommands::removeCurrentFilters() {
    clearFilterSet();
    ws_.filterSetNew = true;
    changed();
}

std::string FilterSetCommands::copyFilterSet() const {
    return formatSection(currentTitle(), ws_.lottery.ballsDrawn, ws_.filterSet);
}

bool FilterSetCommands::confirmDiscard(bool allowCancel) {
    if (!ws_.filterSetModified || !hasFilters(ws_.filterSet)) return true;
    const std::string text = strprintf(filtermsg::kSaveChanges, currentTitle().c_str());
    const Answer a = allowCancel ? ws_.prompt().askYesNoCancel(text) : ws_.prompt().askYesNo(text);
    if (a == Answer::Cancel) return false;
    if (a == Answer::Yes) return saveCurrentFilters();
    return true;
}

bool FilterSetCommands::replaceOrAdd() {
    if (!hasFilters(ws_.filterSet)) return true;
    Choice choice;
    choice.id = filtermsg::kLoadedFiltersCaption;
    choice.text = filtermsg::kReplaceOrAdd;
    choice.options = {filtermsg::kReplace, filtermsg::kAdd};
    const int answer = ws_.prompt().choose(choice);
    if (answer == 1) return true;
    if (answer != 0) return false;
    if (!confirmDiscard(false)) return false;
    clearFilterSet();
    return true;
}

void FilterSetCommands::applySection(const FilterSection& section) {
    if (hooks_.stopLineCounter) hooks_.stopLineCounter();
    applyLoadedLines(ws_.filterSet, section, ws_.catalogue, ws_.prompt());
    ws_.filterSetTitle = section.header.title;
    ws_.filterSetModified = false;
    changed();
}

bool FilterSetCommands::pasteFilterSet(const std::optional<std::string>& text) {
    // The text is read and checked whole before anything is asked or changed.
    std::optional<FilterSection> section;
    if (text) section = parseClipboardText(*text, ws_.catalogue, ws_.lottery.bonusSetSize);
    if (!section) {
        ws_.prompt().inform(filtermsg::kClipboardNotValid, MessageIcon::Warning);
        return false;
    }
    if (section->options && section->options->locksReset) ws_.prompt().inform(filtermsg::kLocksReset);
    if (!replaceOrAdd()) return false;
    applySection(*section);
    ws_.filterSetNew = true;  // the pasted title need not name a section of the file
    return true;
}

std::optional<FilterSection> FilterSetCommands::readSection(const std::vector<std::string>& lines,
                                                            const std::string& title, bool& notValid) {
    notValid = false;
    const auto at = findSection(lines, title);
    std::optional<FilterSection> section;
    if (at) {
        const auto header = parseSectionHeader(lines[*at]);
        const auto context = contextForHeader(*header, ws_.catalogue, ws_.lottery.bonusSetSize, false);
        if (context) section = parseSectionBody(*header, sectionBody(lines, *at), *context);
    }
    if (!section) {
        notValid = true;
        ws_.prompt().inform(strprintf(filtermsg::kSetNotValid, title.c_str(), filterFile().c_str()),
                            MessageIcon::Warning);
        return std::nullopt;
    }
    if (section->options && section->options->locksReset) ws_.prompt().inform(filtermsg::kLocksReset);
    return section;
}

bool FilterSetCommands::loadFilterSet() {
    if (hooks_.stopLineCounter) hooks_.stopLineCounter();
    std::vector<std::string> lines;
    if (!readCurrentFile(lines)) return false;
    const std::vector<std::string> titles = usableTitles(lines, ws_.lottery.ballsDrawn);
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
    ws_.filterSetNew = false;
    return true;
}

bool FilterSetCommands::saveCurrentFilters() {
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
        request.updateEnabled = !ws_.filterSetNew;
        request.updatePreselected = !ws_.filterSetNew;
        const auto answer = dialogs_.saveFilterSet(request);
        if (!answer) return false;
        title = cleanTitle(answer->title);
        update = answer->update && !ws_.filterSetNew;
        if (title.empty()) continue;
        const bool used = std::find(titles.begin(), titles.end(), title) != titles.end();
        if (used && !(update && title == current)) {
            ws_.prompt().inform(filtermsg::kTitleUsed);
            continue;
        }
        break;
    }
    std::vector<std::string> out = update ? withoutSection(lines, current) : lines;
    appendSection(out, formatSection(title, ws_.lottery.ballsDrawn, ws_.filterSet));
    if (!writeFilterFile(ws_.fs(), file, out, &error)) {
        reportFileError(ws_.prompt(), error);
        return false;
    }
    ws_.filterSetTitle = title;
    ws_.filterSetModified = false;
    ws_.filterSetNew = false;
    return true;
}

bool FilterSetCommands::deleteFilterSet() {
    const std::string file = filterFile();
    std::vector<std::string> lines;
    if (!readCurrentFile(lines)) return false;
    FileError error;
    const std::vector<std::string> titles = usableTitles(lines, ws_.lottery.ballsDrawn);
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
        ws_.filterSetTitle = filtermsg::kUntitled;
        if (hasFilters(ws_.filterSet)) {
            ws_.filterSetModified = true;
            currentSectionDeleted_ = true;
        }
    }
    return true;
}

bool FilterSetCommands::openFilterFile() {
    const std::vector<std::string> files = ws_.fs().list(filterFileExtension(ws_.lottery.highestNumber));
    if (files.empty()) return false;
    Choice choice;
    choice.id = filtermsg::kSelectFile;
    choice.text = filtermsg::kSelectFile;
    choice.options = files;
    const int picked = ws_.prompt().choose(choice);
    if (picked < 0 || picked >= static_cast<int>(files.size())) return false;
    setFieldText(ws_.lottery.filterFile, files[static_cast<size_t>(picked)]);
    ws_.filterSetNew = true;
    if (hooks_.filterFileChanged) hooks_.filterFileChanged();
    return true;
}

bool FilterSetCommands::newFilterFile() {
    const std::string extension = filterFileExtension(ws_.lottery.highestNumber);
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
    setFieldText(ws_.lottery.filterFile, name);
    ws_.filterSetNew = true;
    if (hooks_.filterFileChanged) hooks_.filterFileChanged();
    return true;
}

bool FilterSetCommands::applyGroupChoice(const LineGroups& groups) {
    if (!hasFilters(ws_.filterSet)) {
        ws_.filterSetTitle = filtermsg::kUntitled;
        ws_.filterSetNew = true;
    }
    if (!replaceOrAdd()) return false;
    selectGroups(ws_.filterSet, groups, ws_.catalogue);
    ws_.filterSetModified = hasFilters(ws_.filterSet);
    changed();
    return true;
}

bool FilterSetCommands::selectGroupsOfLine(const Line& line) {
    std::copy(std::begin(line.numbers), std::end(line.numbers), ws_.filterSet.currentLine.begin());
    return applyGroupChoice(classifyLine(ws_.catalogue.classifier(), ws_.filterSet.currentLine.data()));
}

bool mayEditUserRanges(Workspace& ws, int category) {
    if (!ws.filterSet.categoryActive(category)) return true;
    const std::string name(ws.catalogue.categoryName(category));
    ws.prompt().inform(strprintf(filtermsg::kUserFiltersInUse, name.c_str()));
    return false;
}

bool storeUserRanges(Workspace& ws, int category, const std::array<UserRange, 11>& ranges) {
    UserRange* stored = userRangesOf(ws.userFilters, category);
    if (!stored) return false;
    bool same = true;
    for (size_t i = 0; i < ranges.size(); ++i)
        same = same && stored[i].low == ranges[i].low && stored[i].high == ranges[i].high;
    if (same) return false;
    std::copy(ranges.begin(), ranges.end(), stored);
    ws.catalogue.applyUserRanges(ws.userFilters);
    return true;
}

void openLotteryFilters(Workspace& ws) {
    ws.catalogue = buildCatalogue(ws.lottery, ws.userFilters);
    ws.filterSet.classifier = &ws.catalogue.classifier();
    ws.secondSet.classifier = &ws.catalogue.classifier();
    if (!ws.catalogue.valid()) return;
    const std::string def = defaultFilterFileName(ws.lottery.highestNumber);
    FileError error;
    if (!ws.fs().exists(def) && !writeFilterFile(ws.fs(), def, {}, &error))
        reportFileError(ws.prompt(), error);
    const std::string named = fieldText(ws.lottery.filterFile);
    if (named.empty() || !ws.fs().openRead(named)) setFieldText(ws.lottery.filterFile, def);
}

}  // namespace sorvanta
