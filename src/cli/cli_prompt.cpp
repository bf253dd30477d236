#include "cli/cli_prompt.h"

#include "core/base/text_codec.h"

namespace sorvanta::cli {

CliPrompt::CliPrompt(std::ostream& err) : err_(err) {}

std::string CliPrompt::oneLine(std::string_view text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == '\t' || c == ' ') {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

std::string CliPrompt::lineOf(const Problem& problem) {
    return engineTextToUtf8(oneLine(problem.text));
}

void CliPrompt::write(std::string_view text, const char* suffix) {
    err_ << "sorvanta-cli: " << engineTextToUtf8(oneLine(text)) << suffix << "\n";
    err_.flush();
}

void CliPrompt::inform(std::string_view text, MessageIcon) {
    texts_.emplace_back(text);
    if (!quiet_) write(text);
}

Answer CliPrompt::askYesNo(std::string_view text) {
    texts_.emplace_back(text);
    if (!quiet_) write(text, positive_ ? " [yes]" : " [no]");
    return positive_ ? Answer::Yes : Answer::No;
}

Answer CliPrompt::askYesNoCancel(std::string_view text) {
    texts_.emplace_back(text);
    if (!quiet_) write(text, positive_ ? " [yes]" : " [cancel]");
    return positive_ ? Answer::Yes : Answer::Cancel;
}

Answer CliPrompt::askOkCancel(std::string_view text, MessageIcon) {
    texts_.emplace_back(text);
    if (!quiet_) write(text, positive_ ? " [ok]" : " [cancel]");
    return positive_ ? Answer::Ok : Answer::Cancel;
}

int CliPrompt::choose(const Choice& choice) {
    texts_.push_back(choice.text);
    auto it = choices_.find(choice.id);
    const int index = it != choices_.end() ? it->second : choice.defaultIndex;
    if (!quiet_) {
        std::string answer = " [";
        if (index >= 0 && static_cast<size_t>(index) < choice.options.size()) {
            for (char c : choice.options[static_cast<size_t>(index)])
                if (c != '&') answer += c;
        } else {
            answer += "cancel";
        }
        answer += "]";
        write(choice.text, answer.c_str());
    }
    return index;
}

}  // namespace sorvanta::cli
