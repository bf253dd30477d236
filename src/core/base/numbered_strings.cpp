#include "core/base/numbered_strings.h"

#include <cstdarg>
#include <cstdio>
#include <map>

#include "core/base/c_locale.h"

namespace sorvanta {

CLocaleScope::CLocaleScope() : previous_(nullptr) {
    static const locale_t kC = newlocale(LC_ALL_MASK, "C", nullptr);
    if (kC != nullptr) previous_ = uselocale(kC);
}

CLocaleScope::~CLocaleScope() {
    if (previous_ != nullptr) uselocale(previous_);
}
namespace {

// Number -> text. The texts are used as they stand; keep them byte for byte.
const std::map<int, std::string_view>& table() {
    static const std::map<int, std::string_view> kTable = {
        {7, "You cannot copy a file to itself."},
        {8, "An unknown error has prevented the successful\ncompletion of an operation on a file."},
        {9,
         "An unknown error has prevented the successful\ncompletion of an operation on file %s."},
        {12, "Invalid file extension %s."},
        {22, "All Draws"},
        {27,
         "You have specified that the lottery uses bonus balls,\nbut you have not selected any "
         "of the bonus ball\nwinning combinations.\n"},
        {32, "Delete the entry for %s ?"},
        {34, "Please enter values up to 2,000,000,000."},
        {35, "The same number cannot be entered twice."},
        {36, "Please enter a valid date in the selected format."},
        {37, "An entry for %s already exists."},
        {57, "Cannot save results for dates earlier than 1st January 1960."},
        {60,
         "Filter sets (*.f?\?) |*.f?\?|History files (*.hst) |*.hst|lottery files (*.kel) "
         "|*.kel|Line files (KelLines.*) |KelLines.*||"},
        {64, "Replace file:"},
        {65, "With file:"},
        {74, "only"},
        {77, "Select Draws"},
        {88, "Confirm Replace File"},
        {108,
         "Engaging this function will return the program from\n\"Selected Draw\" mode to "
         "\"All Draws\".\n\nDo you want to continue anyway?"},
        {117, "Rollover"},
        {131, "File %s has been copied to the Vandor working directory."},
        {132, "File %s has been copied to %s."},
        {134, "This lottery name is already in use."},
        {135, "Please enter the lottery name."},
        {143, "All %d Draws"},
        {144, "Last %3d Draws"},
        {177, "Please enter a currency sign."},
        {185, "Last Draw"},
        {186, "The year must be entered in 4 digit format."},
        {188, "The history file is corrupt."},
        {197, "No history data"},
        {199,
         "File %s contains two entries for\n\n%s\n\nPlease correct this error and then try "
         "again."},
        {221,
         "The name of a working file without the extension\nmust not be more than 8 "
         "characters long.\n\nYou should rename this file before transferring it into\nthe "
         "working directory."},
        {222, "Import From Text File"},
        {224, "Could not open file %s to save lottery data."},
        {225, "Out of memory."},
        {236, "Unable to open mapi32.dll."},
        {240, "Please enter the name of the lottery file."},
        {241,
         "The lines held in file\n\n%s\n\nwill be appended to any lines already held in file "
         "%s."},
        // Import format explanations, by lottery shape (see historyFormatStringId).
        {242,
         "Lottery data can be imported from a text file using the following format:\n\n%s%s "
         "n1 n2 n3 n4 n5 n6 b1\n\nwhere %s is the date of the draw,\n%sn1, n2... are the "
         "numbers drawn\nand b1 is the bonus number."},
        {243,
         "Lottery data can be imported from a text file using the following format:\n\n%s%s "
         "n1 n2 n3 n4 n5 n6\n\nwhere %s is the date of the draw,\n%sand n1, n2... are the "
         "numbers drawn."},
        {244, "The line sets in file %s\nhave been copied to file %s."},
        {245,
         "Lottery data can be imported from a text file using the following format:\n\n%s%s "
         "n1 n2 n3 n4 n5 n6 b1 b2\n\nwhere %s is the date of the draw,\n%sn1, n2... are the "
         "numbers drawn\nand b1, b2 are the bonus numbers."},
        {246, "Imported data  for %d lottery draws."},
        {247,
         "Lottery data can be imported from a text file using the following format:\n\n%s%s "
         "n1 n2 n3 n4 n5 b1\n\nwhere %s is the date of the draw,\n%sn1, n2... are the "
         "numbers drawn\nand b1 is the bonus number."},
        {249,
         "Lottery data can be imported from a text file using the following format:\n\n%s%s "
         "n1 n2 n3 n4 n5\n\nwhere %s is the date of the draw,\n%sand n1, n2... are the "
         "numbers drawn."},
        {253, "d is the daily draw number,\n"},
        {258,
         "Vandor cannot find any lottery files. Try running\nthe program when an internet "
         "connection is present\nto download new lottery files. If the problem\npersists "
         "please contact Vandor Software Ltd."},
        {263,
         "The line:\n\n%s\nhas an invalid date and will be ignored.\nSelect OK to continue "
         "or Cancel to abort data import."},
        {264,
         "The line:\n\n%s\ncontains invalid numbers and will be ignored.\nSelect OK to "
         "continue or Cancel to abort data import."},
        {269, "You cannot enter a result for a future date."},
        {272, "Please enter a value which is valid for this lottery."},
        {273,
         "The data held in the file %s is corrupt or is not supported in this version.\nThe "
         "file will be deleted and a fresh copy can be obtained by selecting\n'Download "
         "Lottery Data' 'New Lotteries' in the File menu."},
        {276,
         "The line:\n\n%s\ncontains invalid payout values and will be ignored.\nSelect OK "
         "to continue or Cancel to abort data import."},
        {277, "Import Working File"},
        {278, "Save Working File As"},
        {286,
         "Winning filters for this lottery will be calculated using\nthe last %d draws. This "
         "calculation could take a\nlong time to perform.\n\nDo you want to reset the basis "
         "for this calculation\nto the last 50 draws?"},
        {305,
         "Lottery data can be imported from a text file using the following format:\n\n%s%s "
         "n1 n2 n3 n4 n5 b1 b2\n\nwhere %s is the date of the draw,\n%sn1, n2... are the "
         "numbers drawn\nand b1, b2 are the bonus numbers."},
        {307, "Error initialising Vandor"},
        {308, "\tSorry - no messages at present. Please try later."},
        {310, "File error: %s"},
        {311, "%s: File error: %s"},
        {328,
         "There has been no response from the server for 30 seconds.\nThis may be because "
         "the server is busy. You can wait for\na response, or exit the program now and try "
         "again later.\n\nSelect Yes to exit now."},
        {355, "%d balls + 2 bonus balls, %d numbers"},
        {356, "%d balls + 1 bonus ball, %d numbers"},
        {357, "%d balls, %d numbers"},
    };
    return kTable;
}

}  // namespace

std::string_view numberedString(int id) {
    const auto& t = table();
    auto it = t.find(id);
    return it == t.end() ? std::string_view{} : it->second;
}

std::string strprintf(const char* format, ...) {
    const CLocaleScope cLocale;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (size > 0) {
        out.resize(static_cast<size_t>(size));
        std::vsnprintf(out.data(), out.size() + 1, format, args);
    }
    va_end(args);
    return out;
}

}  // namespace sorvanta
