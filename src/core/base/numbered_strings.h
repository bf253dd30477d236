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

// The English text of number `id`, for what must not change with the language.
std::string_view englishNumberedString(int id);

// Every number that has a text, in ascending order.
std::vector<int> numberedStringIds();

// The printf conversions of `format` in order ("%-12s", "%3d"); "%%" is none.
std::vector<std::string> formatSpecifiers(std::string_view format);

// printf-style formatting into a std::string (the message texts are printf formats).
std::string strprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats numbered string `id` with printf arguments.
template <typename... Args>
std::string formatNumbered(int id, Args... args) {
    std::string fmt(numberedString(id));
    if constexpr (sizeof...(Args) == 0) {
        return fmt;
    } else {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
        return strprintf(fmt.c_str(), args...);
#pragma GCC diagnostic pop
    }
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
