#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvanta {

// The program's numbered message texts, as shown to the user: in the
// installed language (core/base/translation.h) when its translation has the
// same printf arguments, else in English. They are engine texts
// (core/base/text_codec.h): code page 1252, with UTF-8 for a character that
// code page lacks. Returns an empty view for a number that has no text.
std::string_view numberedString(int id);

// The same for a text that goes into a data field and is read back from it
// (the jackpot's "Rollover"): code page 1252 alone, English when the
// translation does not fit it.
std::string_view numberedFieldText(int id);

// The same in plain UTF-8, for texts that leave the engine as UTF-8 (window titles,
// the status bar): here every translation can be used, Polish letters too.
std::string_view numberedStringUtf8(int id);

// The English text of number `id`, for what must not change with the language.
std::string_view englishNumberedString(int id);

// Every number that has a text, in ascending order.
std::vector<int> numberedStringIds();

// The printf conversions of `format` in order ("%-12s", "%3d"); "%%" is none.
std::vector<std::string> formatSpecifiers(std::string_view format);

// printf-style formatting into a std::string (the message texts are printf formats).
std::string strprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// `format`, a printf format of the program's own (or a translation checked to
// have the same conversions), formatted with `args`.
template <typename... Args>
std::string formatChecked(const std::string& format, Args... args) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    return strprintf(format.c_str(), args...);
#pragma GCC diagnostic pop
}

// Formats numbered string `id` with printf arguments (without arguments the
// text as it stands).
template <typename... Args>
std::string formatNumbered(int id, Args... args) {
    std::string fmt(numberedString(id));
    if constexpr (sizeof...(Args) == 0)
        return fmt;
    else
        return formatChecked(fmt, args...);
}

// Formats numbered string `id` in UTF-8 (numberedStringUtf8); the arguments'
// strings must be UTF-8 as well.
template <typename... Args>
std::string formatNumberedUtf8(int id, Args... args) {
    std::string fmt(numberedStringUtf8(id));
    if constexpr (sizeof...(Args) == 0)
        return fmt;
    else
        return formatChecked(fmt, args...);
}

// printf format `english` of translation context `context` in the installed
// language (UTF-8), formatted with `args` (UTF-8 strings). A translation with
// other printf arguments than the English is not used. Mark `english` where it
// is written with SORVANTA_TRANSLATE_NOOP(context, ...) so lupdate finds it.
std::string_view translatedFormat(std::string_view context, std::string_view english);
template <typename... Args>
std::string formatTranslated(std::string_view context, const char* english, Args... args) {
    return formatChecked(std::string(translatedFormat(context, english)), args...);
}

// The language of a text that is shown on screen and also goes into a file,
// a printout or the command line's output: those keep the English bytes.
enum class TextLanguage { English, User };

// formatTranslated in the user's language, or `english` formatted as it is.
template <typename... Args>
std::string formatIn(TextLanguage language, std::string_view context, const char* english,
                     Args... args) {
    if (language == TextLanguage::User) return formatTranslated(context, english, args...);
    return formatChecked(english, args...);
}

// Frequently used numbers, named for readability.
namespace str {
inline constexpr int kUnknownFileError = 8;
inline constexpr int kUnknownFileErrorNamed = 9;
inline constexpr int kSameNumberTwice = 35;
inline constexpr int kRollover = 117;
inline constexpr int kSelectedDrawsQuestion = 108;
inline constexpr int kHistoryCorrupt = 188;
inline constexpr int kOutOfMemory = 225;
inline constexpr int kInvalidValue = 272;
inline constexpr int kLotteryFileCorrupt = 273;
inline constexpr int kCouldNotSaveLottery = 224;
inline constexpr int kFileErrorText = 310;
inline constexpr int kFileErrorNamed = 311;
}  // namespace str

}  // namespace sorvanta
