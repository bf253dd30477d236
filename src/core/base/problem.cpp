/*
 * Turns a failed file operation into a Problem that keeps both the finished message and the parts
 * it was built from, and shows any Problem through the user prompt.
 */
#include "core/base/problem.h"

#include "core/base/file_error.h"

namespace sorvanta {

Problem fileProblem(const FileError& error) {
    Problem p;
    p.text = fileErrorText(error);
    const bool hasText = !error.errorText.empty();
    const bool hasName = !error.fileName.empty();
    p.number = hasText ? (hasName ? str::kFileErrorNamed : str::kFileErrorText)
                       : (hasName ? str::kUnknownFileErrorNamed : str::kUnknownFileError);
    // The name goes in before the error text, so string 311 carries two arguments, 310 or 9 one,
    // and 8 none.
    if (hasName) p.arguments.push_back(error.fileName);
    if (hasText) p.arguments.push_back(error.errorText);
    p.fileName = error.fileName;
    p.systemError = error.errorText;
    p.icon = MessageIcon::Warning;
    p.beep = true;
    return p;
}

void showProblem(UserPrompt& prompt, const Problem& problem) {
    if (problem.beep) prompt.beep();
    prompt.inform(problem.text, problem.icon);
}

}  // namespace sorvanta
