#pragma once

#include <string>

#include "core/base/file_system.h"
#include "core/base/user_prompt.h"

namespace sorvanta {

// The text of the common file-error report: strings 311, 310, 9 or 8 by what is known.
std::string fileErrorText(const FileError& error);

// The common report of a failed file operation: the warning beep, then one
// message box with fileErrorText.
void reportFileError(UserPrompt& prompt, const FileError& error);

}  // namespace sorvanta
