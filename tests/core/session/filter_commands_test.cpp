#include "core/session/filter_commands.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/base/numbered_strings.h"
#include "core/filters/filter_file.h"
#include "core/filters/filter_messages.h"
#include "core/filters/filter_text.h"
#include "core/session/predictions.h"
#include "core/session/workspace.h"
#include "support/filter_fixtures.h"
#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

class FilterCommandsTest : public ::testing::Test {
protected:
    FilterCommandsTest() : ws_(fs_, prompt_) {
        testing::state(ws_).lottery = testing::makeLottery(49, 6, true, 10);
        openLotteryFilters(ws_);
        FilterDialogs dialogs;
        dialogs.saveFilterSet =
            [this](const SaveFilterSetRequest& r) -> std::optional<SaveFilterSetAnswer> {
            saveRequests_.push_back(r);
            if (saveAnswers_.empty()) return std::nullopt;
            auto a = saveAnswers_.front();
            saveAnswers_.pop_front();
            return a;
        };
        dialogs.newFilterFileName = [this]() -> std::optional<std::string> {
            if (names_.empty()) return std::nullopt;
            auto n = names_.front();
            names_.pop_front();
            return n;
        };
        FilterHooks hooks;
        hooks.filterSetChanged = [this] { ++changes_; };
        hooks.stopLineCounter = [this] { ++stops_; };
        commands_ = std::make_unique<FilterSetCommands>(ws_, dialogs, hooks);
    }

    void select(int c, int g) {
        testing::state(ws_)
            .filterSet.groupSelected[static_cast<size_t>(c)][static_cast<size_t>(g)] = 1;
        testing::state(ws_).filterSetModified = true;
    }
    void saveAs(const std::string& title, bool update = false) {
        saveAnswers_.push_back({title, update});
        ASSERT_TRUE(commands_->saveCurrentFilters());
    }
    std::string file() { return fs_.files[fieldText(ws_.lottery().filterFile)]; }

    MemoryFileSystem fs_;
    ScriptedPrompt prompt_;
    Workspace ws_;
    std::unique_ptr<FilterSetCommands> commands_;
    std::deque<SaveFilterSetAnswer> saveAnswers_;
    std::vector<SaveFilterSetRequest> saveRequests_;
    std::deque<std::string> names_;
    int changes_ = 0;
    int stops_ = 0;
};

// A filter-set command is announced once when it ends, with the lines it
// cleared on the way (the clearing is not announced apart).
TEST_F(FilterCommandsTest, CommandsAnnounceTheFilterSetOnce) {
    testing::ScriptedObserver observer(ws_);
    select(1, 0);
    ASSERT_TRUE(testing::state(ws_).filterSet.lines.append(Line{}));
    testing::state(ws_).lineCount = 1;
    commands_->removeCurrentFilters();
    ASSERT_EQ(observer.changes.size(), 1u);
    EXPECT_TRUE(observer.changes[0].filterSet);
    EXPECT_TRUE(observer.changes[0].lines);
    EXPECT_FALSE(observer.changes[0].lottery || observer.changes[0].drawsInUse);
    EXPECT_EQ(observer.linesChangedCount, 1);
    EXPECT_EQ(ws_.lineCount(), 0);

    // Save under a new title: the set's title changes, the lines do not.
    observer.changes.clear();
    select(1, 0);
    saveAs("Odd and even");
    ASSERT_EQ(observer.changes.size(), 1u);
    EXPECT_TRUE(observer.changes[0].filterSet);
    EXPECT_FALSE(observer.changes[0].lines);
    EXPECT_EQ(observer.linesChangedCount, 1);
}

TEST_F(FilterCommandsTest, LotteryOpenCreatesTheDefaultFilterFile) {
    EXPECT_EQ(fieldText(ws_.lottery().filterFile), "vandor.f49");
    EXPECT_EQ(fs_.files.at("vandor.f49"), "");
    EXPECT_TRUE(ws_.catalogue().valid());
    // A filter file that cannot be opened is replaced by the default; the default is kept.
    fs_.files["vandor.f49"] = "\r\n";
    setFieldText(testing::state(ws_).lottery.filterFile, "gone.f49");
    openLotteryFilters(ws_);
    EXPECT_EQ(fieldText(ws_.lottery().filterFile), "vandor.f49");
    EXPECT_EQ(fs_.files.at("vandor.f49"), "\r\n");
    fs_.files["mine.f49"] = "";
    setFieldText(testing::state(ws_).lottery.filterFile, "mine.f49");
    openLotteryFilters(ws_);
    EXPECT_EQ(fieldText(ws_.lottery().filterFile), "mine.f49");
}

TEST_F(FilterCommandsTest, SaveNewUpdateAndDuplicateTitles) {
    select(cat::kConsecutive, 0);
    saveAs("First");
    EXPECT_EQ(file(), "\r\n[First]6.1\r\nCategory 3, group 0\r\n\r\n");
    EXPECT_FALSE(saveRequests_.back().updateEnabled);  // a new set cannot be updated
    EXPECT_EQ(ws_.filterSetTitle(), "First");
    EXPECT_FALSE(ws_.filterSetModified());
    EXPECT_FALSE(ws_.filterSetNew());

    select(cat::kOddEven, 3);
    saveAs("Se[con]d");  // brackets are removed
    EXPECT_EQ(file(),
              "\r\n[First]6.1\r\nCategory 3, group 0\r\n\r\n"
              "[Second]6.1\r\nCategory 0, group 3\r\nCategory 3, group 0\r\n\r\n");

    // Another section's title is refused, then the set is saved under a new one.
    select(cat::kPrime, 1);
    saveAnswers_.push_back({"First", false});
    saveAnswers_.push_back({"First", true});  // updating "Second" under the title "First"
    saveAnswers_.push_back({"Third", false});
    ASSERT_TRUE(commands_->saveCurrentFilters());
    EXPECT_EQ(prompt_.texts(), (std::vector<std::string>{"This title has already been used.",
                                                         "This title has already been used."}));
    EXPECT_TRUE(saveRequests_.back().updateEnabled && saveRequests_.back().updatePreselected);

    // Updating the current title replaces its section instead of appending another.
    testing::state(ws_).filterSet.groupSelected[cat::kPrime][1] = 0;
    saveAs("Third", true);
    const std::string text = file();
    EXPECT_EQ(text,
              "\r\n[First]6.1\r\nCategory 3, group 0\r\n\r\n"
              "[Second]6.1\r\nCategory 0, group 3\r\nCategory 3, group 0\r\n\r\n"
              "[Third]6.1\r\nCategory 0, group 3\r\nCategory 3, group 0\r\n\r\n");
    // An update under a new title drops the old section.
    saveAs("Fourth", true);
    EXPECT_EQ(sectionTitles(std::vector<std::string>{}).size(), 0u);
    std::vector<std::string> lines;
    ASSERT_TRUE(readFilterFile(fs_, "vandor.f49", lines, nullptr));
    EXPECT_EQ(sectionTitles(lines), (std::vector<std::string>{"First", "Second", "Fourth"}));
}

// A title that is nothing once brackets and control characters are taken out
// is refused with its reason, and the dialog asked again.
TEST_F(FilterCommandsTest, SaveRefusesATitleThatCleansToNothing) {
    select(cat::kConsecutive, 0);
    for (const char* typed : {"", "[]", "\x01\t[", "]\x7f"}) {
        prompt_.log.clear();
        saveAnswers_.push_back({typed, false});
        EXPECT_FALSE(commands_->saveCurrentFilters()) << typed;  // then Cancel
        EXPECT_EQ(prompt_.texts(), (std::vector<std::string>{filtermsg::kEnterTitle})) << typed;
    }
    EXPECT_EQ(file(), "");
    EXPECT_TRUE(ws_.filterSetModified());
}

TEST_F(FilterCommandsTest, SaveFailuresLeaveFileAndSetAlone) {
    select(cat::kConsecutive, 0);
    saveAs("Kept");
    const std::string before = file();
    select(cat::kOddEven, 1);
    fs_.failWritesTo("vandor.f49", 10);
    saveAnswers_.push_back({"Other", false});
    EXPECT_FALSE(commands_->saveCurrentFilters());
    EXPECT_EQ(file(), before);
    EXPECT_EQ(ws_.filterSetTitle(), "Kept");
    EXPECT_TRUE(ws_.filterSetModified());
    EXPECT_EQ(prompt_.beeps, 1);
    // The filter file must exist.
    fs_.clearFailures();
    fs_.files.erase("vandor.f49");
    saveAnswers_.push_back({"Other", false});
    EXPECT_FALSE(commands_->saveCurrentFilters());
    EXPECT_EQ(prompt_.log.back().text.find("vandor.f49") != std::string::npos, true);
    EXPECT_FALSE(fs_.exists("vandor.f49"));
}

TEST_F(FilterCommandsTest, LoadListsTheSetsOfThisBallCount) {
    fs_.files["vandor.f49"] =
        "\r\n[Zeta]6.1\r\nCategory 3, group 1\r\n\r\n[Five]5.1\r\nCategory 3, group 1\r\n\r\n"
        "[Alpha]6.1\r\nN,2,1\r\nCategory 0, group 2\r\nCategory 17, group "
        "4,8\r\n\r\n[Legacy]\r\nCategory 3, group 1\r\n\r\n";
    prompt_.queueChoice(0);
    ASSERT_TRUE(commands_->loadFilterSet());
    EXPECT_EQ(prompt_.log[0].kind, "choose:Select Filter Set");
    EXPECT_EQ(ws_.filterSetTitle(), "Alpha");
    EXPECT_EQ(ws_.filterSet().setFailMax, 2);
    EXPECT_EQ(ws_.filterSet().bankerCount(), 2);
    EXPECT_FALSE(ws_.filterSetModified() || ws_.filterSetNew());
    EXPECT_EQ(changes_, 1);
    EXPECT_GE(stops_, 1);

    // Add: the legacy set's group is an ordinal (1 = the second labelled group).
    prompt_.queueChoice(1);  // "Legacy" in the sorted list Alpha, Legacy, Zeta
    prompt_.queueChoice(1);  // &Add
    ASSERT_TRUE(commands_->loadFilterSet());
    EXPECT_EQ(ws_.filterSet().groupSelected[cat::kConsecutive][1], 1);
    EXPECT_EQ(ws_.filterSet().groupSelected[cat::kOddEven][2], 1);

    // Replace.
    prompt_.queueChoice(2);
    prompt_.queueChoice(0);
    ASSERT_TRUE(commands_->loadFilterSet());
    EXPECT_EQ(filterEntries(ws_.filterSet()), (std::vector<int>{cat::kConsecutive * 65536 + 1}));
    EXPECT_EQ(ws_.filterSet().setFailMax, 0);

    // A 5-ball lottery sees only the 5-ball set.
    testing::state(ws_).lottery.ballsDrawn = 5;
    openLotteryFilters(ws_);
    prompt_.log.clear();
    prompt_.queueChoice(-1);
    EXPECT_FALSE(commands_->loadFilterSet());
}

TEST_F(FilterCommandsTest, InvalidSectionsChangeNothing) {
    // "Twin" appears twice: the first section found was written for 5 balls.
    fs_.files["vandor.f49"] =
        "[Twin]5.1\r\nCategory 3, group 1\r\n\r\n[Twin]6.1\r\nCategory 3, group 1\r\n\r\n"
        "[Bad]6.1\r\nCategory 3, group 1\r\nCategory 3, group 12\r\n\r\n";
    select(cat::kOddEven, 1);
    const FilterChoice before = ws_.filterSet().choice();
    for (int pick : {1, 0}) {  // Twin, Bad
        prompt_.log.clear();
        prompt_.queueChoice(pick);
        prompt_.queueChoice(0);  // would be Replace, but nothing is asked
        EXPECT_FALSE(commands_->loadFilterSet());
        ASSERT_EQ(prompt_.log.size(), 2u);
        EXPECT_EQ(prompt_.log[1].text,
                  std::string("Filter set \"") + (pick ? "Twin" : "Bad") +
                      "\" in file \"vandor.f49\"\nis not valid for the current lottery.");
        EXPECT_EQ(ws_.filterSet().choice(), before);
    }
    // One number set more than a build tests: the message says why.
    std::string many = "[Many]6.1\r\n";
    for (int i = 1; i <= kMaxNumberSets + 1; ++i)
        many += strprintf("Category 18, group %d,6,0,1,2,3\r\n", i);
    fs_.files["vandor.f49"] = many + "\r\n";
    prompt_.log.clear();
    prompt_.queueChoice(0);
    EXPECT_FALSE(commands_->loadFilterSet());
    EXPECT_EQ(
        prompt_.texts().back(),
        "Filter set \"Many\" in file \"vandor.f49\"\nis not valid for the current lottery.\n(" +
            numberSetLimitText(kMaxNumberSets + 1) + ".)");
    EXPECT_EQ(numberSetLimitText(kMaxNumberSets + 1),
              strprintf("it holds %d number sets; a filter set holds at most %d",
                        kMaxNumberSets + 1, kMaxNumberSets));
    EXPECT_EQ(ws_.filterSet().choice(), before);
    // A file without usable sets.
    fs_.files["vandor.f49"] = "[Five]5.1\r\nCategory 3, group 1\r\n\r\n";
    prompt_.log.clear();
    EXPECT_FALSE(commands_->loadFilterSet());
    EXPECT_EQ(prompt_.texts(), (std::vector<std::string>{filtermsg::kNoUsableSets}));
}

TEST_F(FilterCommandsTest, ReplaceOrAddPromptAndDiscard) {
    select(cat::kOddEven, 1);
    // Cancel ends with nothing changed.
    prompt_.queueChoice(-1);
    EXPECT_FALSE(commands_->pasteFilterSet(std::string("[P]6.1\nCategory 3, group 2\n")));
    EXPECT_EQ(filterEntries(ws_.filterSet()), (std::vector<int>{1}));
    // Replace asks to save the modified set first (Yes/No); No discards it.
    prompt_.log.clear();
    prompt_.queueChoice(0);
    prompt_.queue(Answer::No);
    ASSERT_TRUE(commands_->pasteFilterSet(std::string("[P]6.1\nCategory 3, group 2\n")));
    EXPECT_EQ(prompt_.log[0].kind, "choose:Loaded Filters");
    EXPECT_EQ(prompt_.log[0].text, filtermsg::kReplaceOrAdd);
    EXPECT_EQ(prompt_.log[1].kind, "yesno");
    EXPECT_EQ(prompt_.log[1].text, "Save changes to filter set\n'Untitled' ?");
    EXPECT_EQ(filterEntries(ws_.filterSet()), (std::vector<int>{cat::kConsecutive * 65536 + 2}));
    EXPECT_EQ(ws_.filterSetTitle(), "P");
    EXPECT_TRUE(ws_.filterSetNew());
    // Yes saves it through the Save Filter Set dialog; a cancelled save cancels the replace.
    select(cat::kOddEven, 1);
    prompt_.queueChoice(0);
    prompt_.queue(Answer::Yes);
    EXPECT_FALSE(commands_->pasteFilterSet(std::string("[Q]6.1\nCategory 3, group 3\n")));
    EXPECT_EQ(ws_.filterSetTitle(), "P");
    prompt_.queueChoice(0);
    prompt_.queue(Answer::Yes);
    saveAnswers_.push_back({"Saved P", false});
    ASSERT_TRUE(commands_->pasteFilterSet(std::string("[Q]6.1\nCategory 3, group 3\n")));
    EXPECT_NE(file().find("[Saved P]6.1\r\nCategory 0, group 1\r\nCategory 3, group 2\r\n"),
              std::string::npos);
    EXPECT_EQ(ws_.filterSetTitle(), "Q");

    // Hot and Cold Filters: Replace asks Yes/No/Cancel, and Cancel there ends
    // the command with nothing changed.
    const std::vector<int> before = filterEntries(ws_.filterSet());
    testing::state(ws_).drawList = testing::makeDraws(ws_.lottery(), 12);
    testing::state(ws_).filterSetModified = true;
    prompt_.log.clear();
    prompt_.queueChoice(0);
    prompt_.queue(Answer::Cancel);
    EXPECT_FALSE(loadStatusFilters(ws_, *commands_, PassKind::Cold));
    ASSERT_EQ(prompt_.log.size(), 2u);
    EXPECT_EQ(prompt_.log[1].kind, "yesnocancel");
    EXPECT_EQ(prompt_.log[1].text, "Save changes to filter set\n'Q' ?");
    EXPECT_EQ(filterEntries(ws_.filterSet()), before);
    EXPECT_EQ(ws_.filterSetTitle(), "Q");
    prompt_.queueChoice(0);
    prompt_.queue(Answer::No);
    int selected = 0;
    ASSERT_TRUE(loadStatusFilters(ws_, *commands_, PassKind::Cold, &selected));
    EXPECT_GT(selected, 0);
    EXPECT_EQ(ws_.filterSetTitle(), "Untitled");
    EXPECT_TRUE(ws_.filterSetModified());

    // confirmDiscard with Cancel.
    testing::state(ws_).filterSetModified = true;
    prompt_.queue(Answer::Cancel);
    EXPECT_FALSE(commands_->confirmDiscard(true));
    testing::state(ws_).filterSetModified = false;
    EXPECT_TRUE(commands_->confirmDiscard(true));
}

TEST_F(FilterCommandsTest, PasteAndCopy) {
    prompt_.log.clear();
    EXPECT_FALSE(commands_->pasteFilterSet(std::nullopt));
    EXPECT_FALSE(commands_->pasteFilterSet(std::string("[Five]5.1\nCategory 3, group 0\n")));
    EXPECT_EQ(prompt_.texts(), (std::vector<std::string>(2, filtermsg::kClipboardNotValid)));
    EXPECT_FALSE(hasFilters(ws_.filterSet()));

    ASSERT_TRUE(commands_->pasteFilterSet(
        std::string("[Mine]6.1\r\nCategory 3, group 0\r\nCategory 22 5\r\n")));
    EXPECT_EQ(commands_->copyFilterSet(), "[Mine]6.1\nCategory 3, group 0\nCategory 22 5\n");
    // The locks message of a legacy option line.
    prompt_.log.clear();
    prompt_.queueChoice(1);  // Add
    ASSERT_TRUE(commands_->pasteFilterSet(std::string("[Old]6.1\nF,2,1,1\nCategory 0, group 1\n")));
    EXPECT_EQ(prompt_.log.front().text, filtermsg::kLocksReset);
}

TEST_F(FilterCommandsTest, DeleteFilterSet) {
    select(cat::kConsecutive, 0);
    saveAs("One");
    saveAs("Two");
    prompt_.log.clear();
    prompt_.queueChoice(1);  // Two
    prompt_.queue(Answer::Cancel);
    EXPECT_FALSE(commands_->deleteFilterSet());
    EXPECT_EQ(prompt_.log[1].text, "Delete filter set:  \"Two\"?");
    prompt_.queueChoice(0);  // One: not the current set
    ASSERT_TRUE(commands_->deleteFilterSet());
    EXPECT_EQ(prompt_.log[2].kind, "choose:Select Filter Set:Delete");
    EXPECT_EQ(file(), "\r\n[Two]6.1\r\nCategory 3, group 0\r\n\r\n");
    EXPECT_EQ(ws_.filterSetTitle(), "Two");
    EXPECT_FALSE(ws_.filterSetModified());
    EXPECT_FALSE(commands_->currentSectionDeleted());
    prompt_.queueChoice(0);  // Two, the current set
    ASSERT_TRUE(commands_->deleteFilterSet());
    EXPECT_EQ(file(), "\r\n");
    EXPECT_EQ(ws_.filterSetTitle(), "Untitled");
    EXPECT_TRUE(ws_.filterSetModified());
    EXPECT_TRUE(commands_->currentSectionDeleted());
}

TEST_F(FilterCommandsTest, FilterFiles) {
    EXPECT_FALSE(commands_->filterFileHasSets());
    EXPECT_TRUE(commands_->filterFilesExist());
    names_ = {"vandor", "bad/name", "much too long", "mine"};
    ASSERT_TRUE(commands_->newFilterFile());
    EXPECT_EQ(prompt_.texts(),
              (std::vector<std::string>{filtermsg::kFileNameInUse, filtermsg::kInvalidFileName,
                                        filtermsg::kInvalidFileName}));
    EXPECT_EQ(fieldText(ws_.lottery().filterFile), "mine.f49");
    EXPECT_EQ(fs_.files.at("mine.f49"), "");
    EXPECT_TRUE(ws_.filterSetNew());

    fs_.files["other.f48"] = "";
    prompt_.log.clear();
    prompt_.queueChoice(1);  // mine.f49, vandor.f49
    ASSERT_TRUE(commands_->openFilterFile());
    EXPECT_EQ(fieldText(ws_.lottery().filterFile), "vandor.f49");

    // A name the lottery record cannot hold is refused where it is chosen: the
    // record keeps its filter file and still passes its check.
    fs_.files["weekendsets.f49"] = "";
    prompt_.log.clear();
    prompt_.queueChoice(2);  // mine.f49, vandor.f49, weekendsets.f49
    EXPECT_FALSE(commands_->openFilterFile());
    EXPECT_EQ(prompt_.texts().back(),
              strprintf(filtermsg::kFilterFileNameTooLong, "weekendsets.f49"));
    EXPECT_EQ(fieldText(ws_.lottery().filterFile), "vandor.f49");
}

TEST_F(FilterCommandsTest, GroupChoicesAndLines) {
    LineGroups groups;
    groups.fill(-1);
    groups[cat::kOddEven] = 2;
    groups[cat::kWithLastDraw] = 6;  // all six numbers: no label, not selected
    groups[cat::kOuterInner] = 1;    // no outer/inner data
    testing::state(ws_).filterSetTitle = "Old";
    ASSERT_TRUE(commands_->applyGroupChoice(groups));
    EXPECT_EQ(filterEntries(ws_.filterSet()), (std::vector<int>{2}));
    EXPECT_EQ(ws_.filterSetTitle(), "Untitled");
    EXPECT_TRUE(ws_.filterSetModified());

    Line line = toLine({1, 2, 3, 4, 5, 6, 0, 0});
    prompt_.queueChoice(0);  // Replace
    prompt_.queue(Answer::No);
    ASSERT_TRUE(commands_->selectGroupsOfLine(line));
    EXPECT_EQ(ws_.filterSet().groupSelected[cat::kConsecutive][10], 1);
    EXPECT_EQ(ws_.filterSet().groupSelected[cat::kOddEven][3], 1);
    EXPECT_EQ(ws_.filterSet().groupSelected[cat::kOddEven][2], 0);
    EXPECT_EQ(ws_.filterSet().activeCategoryCount(), 20);  // all but 2, 8, 22, 23

    commands_->removeCurrentFilters();
    EXPECT_FALSE(hasFilters(ws_.filterSet()));
    EXPECT_FALSE(ws_.filterSetModified());
    EXPECT_TRUE(ws_.filterSetNew());
}

TEST_F(FilterCommandsTest, EditingUserRanges) {
    std::array<UserRange, 11> ranges{};
    ranges[0] = {5, 10};
    ranges[1] = {20, 30};
    EXPECT_TRUE(mayEditUserRanges(ws_, cat::kUserWidth));
    EXPECT_TRUE(storeUserRanges(ws_, cat::kUserWidth, ranges));
    EXPECT_FALSE(storeUserRanges(ws_, cat::kUserWidth, ranges));  // unchanged
    EXPECT_EQ(ws_.userFilters().widthRanges[1].high, 30);
    EXPECT_EQ(ws_.catalogue().groupLabel(cat::kUserWidth, 1), "20 - 30");
    EXPECT_GT(ws_.catalogue().groupSize(cat::kUserWidth, 1), 0);

    select(cat::kUserWidth, 1);
    EXPECT_FALSE(succeeded(prompt_, mayEditUserRanges(ws_, cat::kUserWidth)));
    EXPECT_EQ(
        prompt_.texts(),
        (std::vector<std::string>{"One or more \"Width of Line\" user filters are currently in "
                                  "use.\nThese must be removed before you can edit this filter."}));
    EXPECT_TRUE(mayEditUserRanges(ws_, cat::kUserSum));
}

}  // namespace
}  // namespace sorvanta
