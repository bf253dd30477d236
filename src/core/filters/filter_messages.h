#pragma once

namespace sorvanta::filtermsg {

// Messages of the filter-set commands, exactly as shown.
inline constexpr const char* kLocksReset =
    "Filter locks have been defined in an earlier version of Vandor\nand must now be reset.";
inline constexpr const char* kUserFilterMissing =
    "A \"%s\" user filter cannot be loaded\nbecause no filter of this type is currently defined.";
inline constexpr const char* kUserFiltersDropped =
    "These user filters of the filter set are not defined for this lottery\nand have been "
    "removed:\n\n%s";
inline constexpr const char* kUserFiltersInUse =
    "One or more \"%s\" user filters are currently in use.\nThese must be removed before you "
    "can edit this filter.";
inline constexpr const char* kOuterInnerSkipped =
    "This filter set contains %d Inner/Outer filter(s) which cannot\nbe loaded because "
    "Inner/Outer data is not available for\nthis lottery..";
inline constexpr const char* kTooManyPairs =
    "Number Pair filters are limited to a maximum of 3. In consequence,\n%d Number Pair "
    "filters(s) could not be added.";
inline constexpr const char* kTooManyTriads =
    "Number Triad filters are limited to a maximum of 3. In consequence,\n%d Number Triad "
    "filter(s) could not be added.";
inline constexpr const char* kBankersExist =
    "A Bankers filter could not be added\nas a Bankers filter already exists.";
inline constexpr const char* kBonusExists =
    "A Bonus Balls filter could not be added\nas a Bonus Balls filter already exists.";
inline constexpr const char* kLoadedFiltersCaption = "Loaded Filters";
inline constexpr const char* kReplaceOrAdd =
    "You already have some filters loaded. Do you want\nto replace these filters or add to them?";
inline constexpr const char* kReplace = "&Replace";
inline constexpr const char* kAdd = "&Add";
inline constexpr const char* kSaveChanges = "Save changes to filter set\n'%s' ?";
inline constexpr const char* kUntitled = "Untitled";
inline constexpr const char* kTitleUsed = "This title has already been used.";
inline constexpr const char* kEnterTitle = "A title must have 1 to 50 characters.";
inline constexpr const char* kNoUsableSets =
    "This filter file contains no usable filter sets. This may\nbe because it contains filter "
    "sets designed for use by\nlotteries in which the number of balls drawn is "
    "different\nfrom the current lottery.";
inline constexpr const char* kSetNotValid =
    "Filter set \"%s\" in file \"%s\"\nis not valid for the current lottery.";
inline constexpr const char* kDeleteSet = "Delete filter set:  \"%s\"?";
inline constexpr const char* kClipboardNotValid =
    "The clip board does not contain a valid filter set for this lottery.";
inline constexpr const char* kNewFileCaption = "New Filter File";
inline constexpr const char* kEnterNewFileName = "Enter new file name:";
inline constexpr const char* kFileNameInUse =
    "This file name is already in use.\nPlease choose a new name.";
inline constexpr const char* kInvalidFileName = "Invalid file name.\nPlease enter a new name.";
// A filter file of the data folder whose name a lottery cannot hold.
inline constexpr const char* kFilterFileNameTooLong =
    "The filter file name %s is too long: a lottery can use filter files of at most 12 "
    "characters.\nRename the file to use it.";
inline constexpr const char* kSaveFilterSetCaption = "Save Filter Set";
inline constexpr const char* kNewFilterSet = "&New filter set";
inline constexpr const char* kUpdateCurrentSet = "&Update current set";
inline constexpr const char* kSelectFilterSet = "Select Filter Set";
inline constexpr const char* kSelectFile = "Select File";

}  // namespace sorvanta::filtermsg
