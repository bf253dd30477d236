#pragma once

#include <string>
#include <string_view>

namespace sorvanta {

// How the bytes of a text are read: code page 1252 (the engine's own text,
// where every byte from 0x80 up is a character) or UTF-8 (text on its way to a
// terminal or a window, where U+0080..U+009F are the C1 controls).
enum class TextBytes { CodePage1252, Utf8 };

// Text from outside (an update server, a file) as it may be shown: terminal
// escape sequences (ESC or CSI with their parameters; OSC, DCS, SOS, PM and APC
// strings up to their end) and every other control character are left out,
// except tab and line feed. C0 controls and DEL in both forms; the C1 controls
// only in UTF-8, where a terminal obeys them (in code page 1252 those bytes are
// letters and signs). Other bytes stay as they are, malformed UTF-8 included.
std::string printableText(std::string_view text, TextBytes bytes);

}  // namespace sorvanta
