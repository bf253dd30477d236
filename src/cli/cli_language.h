#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvanta::cli {

// Installs the engine's and the command line's texts in the language the
// locale variables ask for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), read from
// sorvanta_<language>.qm beside the program (core/base/translation.h). Nothing
// changes when there is none. The --json documents and every file written
// stay as they are in any language.
void installLocaleLanguage();

// `text` with %1, %2, ... replaced by `args` in order (a translation may move
// them, as Qt's QString::arg reads them).
std::string withArgs(std::string_view text, const std::vector<std::string>& args);

// withArgs with the arguments listed: textWith(translate("sorvanta-cli",
// "%1: no such lottery"), path). Mark a message's text with translate() in
// the call itself, so that lupdate finds it.
template <typename... Args>
std::string textWith(std::string_view text, const Args&... args) {
    return withArgs(text, {std::string(args)...});
}

}  // namespace sorvanta::cli
