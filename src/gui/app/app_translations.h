#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "core/base/setting_values.h"
#include "core/base/settings_store.h"

namespace sorvanta::gui {

// The setting that holds the user's choice of language: "" (the system's),
// "en" or a shipped language's code ("de", "pt_BR"): setting::kLanguage.
inline constexpr std::string_view kLanguageSection = setting::kLanguage.section;
inline constexpr std::string_view kLanguageKey = setting::kLanguage.key;

// The language the program shows: the setting's choice, else the system's
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); empty for English.
std::string programLanguage(const SettingsStore& settings);

// Loads the translations of `language` (empty: English) into the running
// application: the program's own (sorvanta_<language>.qm, for the windows'
// texts and the engine's), and Qt's (qtbase_<language>.qm, for the standard
// dialogs and buttons). A second call replaces the first. Returns false when
// the program's file was not found or not read (the texts stay English).
bool installLanguage(const std::string& language);

// The language installed last ("" for English).
std::string installedLanguage();

// A count as the windows show it: in English with "," thousands groups, as
// the engine writes them; in a translation with the language's own grouping
// ("1.234.567", "1 234 567").
QString localeCount(long long n);

}  // namespace sorvanta::gui
