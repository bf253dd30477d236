#include "core/base/file_error.h"

#include "core/base/numbered_strings.h"
#include "core/base/problem.h"

namespace sorvanta {

std::string fileErrorText(const FileError& error) {
    const bool hasText = !error.errorText.empty();
    const bool hasName = !error.fileName.empty();
    if (hasText && hasName)
        return formatNumbered(str::kFileErrorNamed, error.fileName.c_str(),
                              error.errorText.c_str());
    if (hasText) return formatNumbered(str::kFileErrorText, error.errorText.c_str());
    if (hasName) return formatNumbered(str::kUnknownFileErrorNamed, error.fileName.c_str());
    return std::string(numberedString(str::kUnknownFileError));
}

void reportFileError(UserPrompt& prompt, const FileError& error) {
    showProblem(prompt, fileProblem(error));
}

}  // namespace sorvanta
