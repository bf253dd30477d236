#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/base/problem.h"
#include "core/base/user_prompt.h"

namespace sorvanta::cli {

// The engine's questions and messages on the command line: every message goes to
// stderr as one line ("sorvanta-cli: " + the text with its line breaks folded),
// and questions are answered without asking, from what the command set up:
//   - OK/Cancel, Yes/No and Yes/No/Cancel questions get the default answer
//     (setDefaultAnswer; Ok/Yes unless changed);
//   - a choice (UserPrompt::choose) gets the index set for its id with setChoice
//     (e.g. "duplicate-date" from --duplicates), else the choice's own default.
// Commands that report the outcome in their own words call setQuiet(true): then
// nothing is echoed (the texts are still kept, see texts()). Texts are code page 1252 and are
// written as UTF-8.
class CliPrompt : public UserPrompt {
public:
    explicit CliPrompt(std::ostream& err);

    void inform(std::string_view text, MessageIcon icon = MessageIcon::Information) override;
    Answer askYesNo(std::string_view text) override;
    Answer askYesNoCancel(std::string_view text) override;
    Answer askOkCancel(std::string_view text, MessageIcon icon = MessageIcon::Question) override;
    int choose(const Choice& choice) override;

    // Ok or Yes = the positive button, Cancel or No = the negative one.
    void setDefaultAnswer(Answer answer) {
        positive_ = answer == Answer::Ok || answer == Answer::Yes;
    }
    void setChoice(const std::string& id, int index) { choices_[id] = index; }
    void setQuiet(bool quiet) { quiet_ = quiet; }

    // Every text shown or asked, in order (code page 1252, unfolded).
    const std::vector<std::string>& texts() const { return texts_; }

    // A message folded onto one line: line breaks and tabs become single spaces.
    static std::string oneLine(std::string_view text);
    // A problem as the text of an error line: folded onto one line, as UTF-8.
    static std::string lineOf(const Problem& problem);

private:
    void write(std::string_view text, const char* suffix = "");
    std::ostream& err_;
    bool positive_ = true;
    bool quiet_ = false;
    std::map<std::string, int> choices_;
    std::vector<std::string> texts_;
};

}  // namespace sorvanta::cli
