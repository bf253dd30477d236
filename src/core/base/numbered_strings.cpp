#include "core/base/numbered_strings.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <utility>

#include "core/base/c_locale.h"
#include "core/base/translation.h"

namespace sorvanta {

CLocaleScope::CLocaleScope() : previous_(nullptr) {
    static const locale_t kC = newlocale(LC_ALL_MASK, "C", nullptr);
    if (kC != nullptr) previous_ = uselocale(kC);
}

CLocaleScope::~CLocaleScope() {
    if (previous_ != nullptr) uselocale(previous_);
}
namespace {

constexpr int parseNumber(std::string_view digits) {
    int n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    return n;
}

// Each text is written NUMBERED_TEXT(text, "number"): the translation tools
// read it as a text of the context NumberedStrings with its number as the
// disambiguation, which is how a translation is found again (translate()).
#define NUMBERED_TEXT(text, number)          \
    std::pair<const int, std::string_view> { \
        parseNumber(number), text            \
    }

struct NumberedStrings {
    SORVANTA_TRANSLATION_CONTEXT(NumberedStrings)
    static const std::map<int, std::string_view>& table();
};

constexpr std::string_view kContext = "NumberedStrings";

// Number -> English text. The texts are used as they stand; keep them byte for byte.
const std::map<int, std::string_view>& NumberedStrings::table() {
    static const std::map<int, std::string_view> kTable = {
        NUMBERED_TEXT("You cannot copy a file to itself.", "7"),
        NUMBERED_TEXT(
            "An unknown error has prevented the successful\ncompletion of an operation on a file.",
            "8"),
        NUMBERED_TEXT(
            "An unknown error has prevented the successful\ncompletion of an operation on file %s.",
            "9"),
        NUMBERED_TEXT("Invalid file extension %s.", "12"),
        NUMBERED_TEXT("All Draws", "22"),
        NUMBERED_TEXT(
            "You have specified that the lottery uses bonus balls,\nbut you have not selected any "
            "of the bonus ball\nwinning combinations.\n",
            "27"),
        NUMBERED_TEXT("Delete the entry for %s ?", "32"),
        NUMBERED_TEXT("Please enter values up to 2,000,000,000.", "34"),
        NUMBERED_TEXT("The same number cannot be entered twice.", "35"),
        NUMBERED_TEXT("Please enter a valid date in the selected format.", "36"),
        NUMBERED_TEXT("An entry for %s already exists.", "37"),
        NUMBERED_TEXT("Cannot save results for dates earlier than 1st January 1960.", "57"),
        NUMBERED_TEXT(
            "Filter sets (*.f?\?) |*.f?\?|History files (*.hst) |*.hst|lottery files (*.kel) "
            "|*.kel|Line files (KelLines.*) |KelLines.*||",
            "60"),
        NUMBERED_TEXT("Replace file:", "64"),
        NUMBERED_TEXT("With file:", "65"),
        NUMBERED_TEXT("only", "74"),
        NUMBERED_TEXT("Select Draws", "77"),
        NUMBERED_TEXT("Confirm Replace File", "88"),
        NUMBERED_TEXT(
            "Engaging this function will return the program from\n\"Selected Draw\" mode to "
            "\"All Draws\".\n\nDo you want to continue anyway?",
            "108"),
        NUMBERED_TEXT("Rollover", "117"),
        NUMBERED_TEXT("File %s has been copied to the Vandor working directory.", "131"),
        NUMBERED_TEXT("File %s has been copied to %s.", "132"),
        NUMBERED_TEXT("This lottery name is already in use.", "134"),
        NUMBERED_TEXT("Please enter the lottery name.", "135"),
        NUMBERED_TEXT("All %d Draws", "143"),
        NUMBERED_TEXT("Last %3d Draws", "144"),
        NUMBERED_TEXT("Please enter a currency sign.", "177"),
        NUMBERED_TEXT("Last Draw", "185"),
        NUMBERED_TEXT("The year must be entered in 4 digit format.", "186"),
        NUMBERED_TEXT("The history file is corrupt.", "188"),
        NUMBERED_TEXT("No history data", "197"),
        NUMBERED_TEXT(
            "File %s contains two entries for\n\n%s\n\nPlease correct this error and then try "
            "again.",
            "199"),
        NUMBERED_TEXT(
            "The name of a working file without the extension\nmust not be more than 8 "
            "characters long.\n\nYou should rename this file before transferring it into\nthe "
            "working directory.",
            "221"),
        NUMBERED_TEXT("Import From Text File", "222"),
        NUMBERED_TEXT("Could not open file %s to save lottery data.", "224"),
        NUMBERED_TEXT("Out of memory.", "225"),
        NUMBERED_TEXT("Unable to open mapi32.dll.", "236"),
        NUMBERED_TEXT("Please enter the name of the lottery file.", "240"),
        NUMBERED_TEXT(
            "The lines held in file\n\n%s\n\nwill be appended to any lines already held in file "
            "%s.",
            "241"),
        // Import format explanations, by lottery shape (see historyFormatStringId).
        NUMBERED_TEXT(
            "Lottery data can be imported from a text file using the following format:\n\n%s%s "
            "n1 n2 n3 n4 n5 n6 b1\n\nwhere %s is the date of the draw,\n%sn1, n2... are the "
            "numbers drawn\nand b1 is the bonus number.",
            "242"),
        NUMBERED_TEXT(
            "Lottery data can be imported from a text file using the following format:\n\n%s%s "
            "n1 n2 n3 n4 n5 n6\n\nwhere %s is the date of the draw,\n%sand n1, n2... are the "
            "numbers drawn.",
            "243"),
        NUMBERED_TEXT("The line sets in file %s\nhave been copied to file %s.", "244"),
        NUMBERED_TEXT(
            "Lottery data can be imported from a text file using the following format:\n\n%s%s "
            "n1 n2 n3 n4 n5 n6 b1 b2\n\nwhere %s is the date of the draw,\n%sn1, n2... are the "
            "numbers drawn\nand b1, b2 are the bonus numbers.",
            "245"),
        NUMBERED_TEXT("Imported data  for %d lottery draws.", "246"),
        NUMBERED_TEXT(
            "Lottery data can be imported from a text file using the following format:\n\n%s%s "
            "n1 n2 n3 n4 n5 b1\n\nwhere %s is the date of the draw,\n%sn1, n2... are the "
            "numbers drawn\nand b1 is the bonus number.",
            "247"),
        NUMBERED_TEXT(
            "Lottery data can be imported from a text file using the following format:\n\n%s%s "
            "n1 n2 n3 n4 n5\n\nwhere %s is the date of the draw,\n%sand n1, n2... are the "
            "numbers drawn.",
            "249"),
        NUMBERED_TEXT("d is the daily draw number,\n", "253"),
        NUMBERED_TEXT(
            "Vandor cannot find any lottery files. Try running\nthe program when an internet "
            "connection is present\nto download new lottery files. If the problem\npersists "
            "please contact Vandor Software Ltd.",
            "258"),
        NUMBERED_TEXT(
            "The line:\n\n%s\nhas an invalid date and will be ignored.\nSelect OK to continue "
            "or Cancel to abort data import.",
            "263"),
        NUMBERED_TEXT(
            "The line:\n\n%s\ncontains invalid numbers and will be ignored.\nSelect OK to "
            "continue or Cancel to abort data import.",
            "264"),
        NUMBERED_TEXT("You cannot enter a result for a future date.", "269"),
        NUMBERED_TEXT("Please enter a value which is valid for this lottery.", "272"),
        NUMBERED_TEXT(
            "The data held in the file %s is corrupt or is not supported in this version.\nThe "
            "file will be deleted and a fresh copy can be obtained by selecting\n'Download "
            "Lottery Data' 'New Lotteries' in the File menu.",
            "273"),
        NUMBERED_TEXT(
            "The line:\n\n%s\ncontains invalid payout values and will be ignored.\nSelect OK "
            "to continue or Cancel to abort data import.",
            "276"),
        NUMBERED_TEXT("Import Working File", "277"),
        NUMBERED_TEXT("Save Working File As", "278"),
        NUMBERED_TEXT(
            "Winning filters for this lottery will be calculated using\nthe last %d draws. This "
            "calculation could take a\nlong time to perform.\n\nDo you want to reset the basis "
            "for this calculation\nto the last 50 draws?",
            "286"),
        NUMBERED_TEXT(
            "Lottery data can be imported from a text file using the following format:\n\n%s%s "
            "n1 n2 n3 n4 n5 b1 b2\n\nwhere %s is the date of the draw,\n%sn1, n2... are the "
            "numbers drawn\nand b1, b2 are the bonus numbers.",
            "305"),
        NUMBERED_TEXT("Error initialising Vandor", "307"),
        NUMBERED_TEXT("\tSorry - no messages at present. Please try later.", "308"),
        NUMBERED_TEXT("File error: %s", "310"),
        NUMBERED_TEXT("%s: File error: %s", "311"),
        NUMBERED_TEXT(
            "There has been no response from the server for 30 seconds.\nThis may be because "
            "the server is busy. You can wait for\na response, or exit the program now and try "
            "again later.\n\nSelect Yes to exit now.",
            "328"),
        NUMBERED_TEXT("%d balls + 2 bonus balls, %d numbers", "355"),
        NUMBERED_TEXT("%d balls + 1 bonus ball, %d numbers", "356"),
        NUMBERED_TEXT("%d balls, %d numbers", "357"),
    };
    return kTable;
}

}  // namespace

std::string_view englishNumberedString(int id) {
    const auto& t = NumberedStrings::table();
    auto it = t.find(id);
    return it == t.end() ? std::string_view{} : it->second;
}

namespace {

// `text` when it is the English text or has the same printf arguments: a
// translation whose arguments differ would format the wrong values or read
// past them.
std::string_view checked(std::string_view text, std::string_view english) {
    if (text.data() != english.data() && formatSpecifiers(text) != formatSpecifiers(english))
        return english;
    return text;
}

}  // namespace

std::string_view numberedString(int id) {
    const std::string_view english = englishNumberedString(id);
    if (english.empty()) return english;
    return checked(translateEngineText(kContext, english, std::to_string(id)), english);
}

std::string_view numberedFieldText(int id) {
    const std::string_view english = englishNumberedString(id);
    if (english.empty()) return english;
    return checked(translateCp1252(kContext, english, std::to_string(id)), english);
}

std::string_view numberedStringUtf8(int id) {
    const std::string_view english = englishNumberedString(id);
    if (english.empty()) return english;
    return checked(translate(kContext, english, std::to_string(id)), english);
}

std::string_view translatedFormat(std::string_view context, std::string_view english) {
    return checked(translate(context, english), english);
}

std::vector<int> numberedStringIds() {
    std::vector<int> ids;
    ids.reserve(NumberedStrings::table().size());
    for (const auto& entry : NumberedStrings::table()) ids.push_back(entry.first);
    return ids;
}

std::vector<std::string> formatSpecifiers(std::string_view format) {
    std::vector<std::string> out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        // flags, width, precision and length, then the conversion
        size_t end = i + 1;
        while (end < format.size() &&
               std::string_view("-+ #0123456789.*hlLqjzt'").find(format[end]) !=
                   std::string_view::npos)
            ++end;
        if (end < format.size()) ++end;
        out.emplace_back(format.substr(i, end - i));
        i = end - 1;
    }
    return out;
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
