#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The engine's and the command line's texts in the user's language.
//
// The texts are written in English in the source. The translation tools
// (lupdate) collect them into translations/sorvanta_<language>.ts, the same
// files that hold the desktop program's texts, and lrelease compiles those
// into sorvanta_<language>.qm. The engine reads the compiled file itself, so
// the command line needs no Qt: a text is found by its context, its English
// text and its disambiguation, as Qt's own translator finds it.

// Marks a text for the translation files where it is not translated at once
// (a table of texts). lupdate reads it as QT_TRANSLATE_NOOP.
#define SORVANTA_TRANSLATE_NOOP(context, text) text

// Names the context of the texts a class marks with a tr()-like macro
// (lupdate reads it as Q_DECLARE_TR_FUNCTIONS). It declares nothing.
#define SORVANTA_TRANSLATION_CONTEXT(context)

namespace sorvanta {

// One language's texts, read from a .qm file.
class Translations {
public:
    // Nullopt when `bytes` is not a .qm file or is cut short.
    static std::optional<Translations> fromQm(std::string_view bytes);

    // The translation of `source` in `context` (UTF-8), or nullopt when the
    // file has none (or an empty one).
    std::optional<std::string_view> find(std::string_view context, std::string_view source,
                                         std::string_view disambiguation = {}) const;
    // The same as an engine text (core/base/text_codec.h: code page 1252,
    // UTF-8 for a character that code page lacks).
    std::optional<std::string_view> findEngineText(std::string_view context,
                                                   std::string_view source,
                                                   std::string_view disambiguation = {}) const;
    // The same in code page 1252 alone, or nullopt when it has a character
    // that code page lacks (Polish letters).
    std::optional<std::string_view> findCp1252(std::string_view context, std::string_view source,
                                               std::string_view disambiguation = {}) const;

    // The file's language as lrelease recorded it ("de_DE"), empty when none.
    const std::string& language() const { return language_; }
    size_t size() const { return texts_.size(); }

private:
    // Keyed as Qt keys a message: the hash of the text (and disambiguation),
    // then the context and the text.
    using Key = std::tuple<std::uint32_t, std::string, std::string>;
    using KeyView = std::tuple<std::uint32_t, std::string_view, std::string_view>;
    struct KeyLess {
        using is_transparent = void;
        static KeyView view(const Key& k) {
            return {std::get<0>(k), std::get<1>(k), std::get<2>(k)};
        }
        static KeyView view(const KeyView& k) { return k; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return view(a) < view(b);
        }
    };
    struct Text {
        std::string comment;  // the disambiguation, where the file keeps it
        std::string utf8;
        std::string engine;
        std::optional<std::string> cp1252;
    };
    const Text* lookUp(std::string_view context, std::string_view source,
                       std::string_view disambiguation) const;
    std::map<Key, Text, KeyLess> texts_;
    std::string language_;
};

// Makes `t` the texts that translate() and numberedString() return, for the
// rest of the run; null goes back to English. Call it at start, before other
// threads read texts: a text returned earlier stays valid, since every set of
// texts once installed is kept until the program ends.
void installTranslations(std::unique_ptr<const Translations> t);

// `source` (UTF-8) in the installed language, else `source` itself. The view
// lives as long as the program (or as `source`, when it is returned).
std::string_view translate(std::string_view context, std::string_view source,
                           std::string_view disambiguation = {});

// The same for the engine's texts (numbered strings, the prompts' messages),
// as utf8ToEngineText writes them.
std::string_view translateEngineText(std::string_view context, std::string_view source,
                                     std::string_view disambiguation = {});

// The same in code page 1252 alone, for a text that goes into a data field
// and comes back from it: a translation that code page cannot hold is not
// used (the English text is).
std::string_view translateCp1252(std::string_view context, std::string_view source,
                                 std::string_view disambiguation = {});

// A language the program ships a translation of.
struct ShippedLanguage {
    std::string_view code;        // as in the file names: "de", "pt_BR"
    std::string_view nativeName;  // as its speakers write it: "Deutsch"
};
std::span<const ShippedLanguage> shippedLanguages();

// The shipped language to use: `choice` when it names one ("de"), English
// (empty) for "en", else the system's as the locale variables give it
// (`env` returns a variable's value or null): LANGUAGE (a list, read as gettext
// reads it: not when the locale is C), then LC_ALL, LC_MESSAGES and LANG.
// "de_AT.UTF-8" finds "de", "pt_PT" and "pt" find "pt_BR"; a locale the program
// has no translation for gives English.
std::string chooseLanguage(std::string_view choice,
                           const std::function<const char*(const char*)>& env);

// Where a program at `executableDir` looks for sorvanta_<language>.qm, in
// order: the installed tree (../share/sorvanta/translations) and the build
// tree (the build folder's translations/, two levels above its programs).
std::vector<std::string> translationFolders(const std::string& executableDir);

}  // namespace sorvanta
