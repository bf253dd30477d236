#pragma once

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/text_codec.h"

namespace sorvanta::gui {

// The engine keeps text as code page 1252 bytes; the windows show Unicode.
// fromCore also reads the engine's messages, whose letters outside that code
// page are UTF-8 (core/base/text_codec.h).
inline QString fromCore(std::string_view cp1252) {
    const std::string utf8 = engineTextToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string toCore(const QString& text) {
    return utf8ToLatin1(text.toUtf8().toStdString());
}
// A message for the engine's prompt: every letter kept (toCore would turn a
// Polish letter into '?').
inline std::string toCoreMessage(const QString& text) {
    return utf8ToEngineText(text.toUtf8().toStdString());
}
// UTF-8 texts of the engine (titles built for the windows).
inline QString fromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string toUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// An English text of the engine that the engine marks for translation in
// `context` (SORVANTA_TRANSLATE_NOOP), in the user's language.
inline QString engineText(const char* context, std::string_view english) {
    const std::string text(english);
    return QCoreApplication::translate(context, text.c_str());
}

// The count that picks a translated text's plural form (tr()'s n), for counts
// that may pass what an int holds: every such count takes the same form.
inline int pluralCount(std::int64_t n) {
    return static_cast<int>(std::clamp<std::int64_t>(n, INT_MIN, INT_MAX));
}

}  // namespace sorvanta::gui
