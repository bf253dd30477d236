#pragma once

#include <QString>
#include <span>
#include <string_view>

namespace sorvanta::gui {

// The name of a filter category or of a heading of the Filters window's
// category list, as the engine gives it in English, in the user's language.
// The grid slots' names ("7 Horizontal") are translated with their number as
// an argument. A name the translations do not hold is shown as it is.
QString categoryText(std::string_view englishName);

// The English texts categoryText() translates (their grid forms with "%1").
std::span<const char* const> categoryTextSources();

}  // namespace sorvanta::gui
