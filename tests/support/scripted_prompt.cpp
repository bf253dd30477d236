#include "support/scripted_prompt.h"

#include <algorithm>

namespace sorvanta {

void ScriptedPrompt::inform(std::string_view text, MessageIcon) {
    log.push_back({"inform", std::string(text)});
}

Answer ScriptedPrompt::next(Answer defaultAnswer) {
    if (answers_.empty()) return defaultAnswer;
    Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

Answer ScriptedPrompt::askYesNo(std::string_view text) {
    log.push_back({"yesno", std::string(text)});
    Answer a = next(fallback == Answer::Ok ? Answer::Yes : fallback);
    return a == Answer::Ok ? Answer::Yes : (a == Answer::Cancel ? Answer::No : a);
}

Answer ScriptedPrompt::askYesNoCancel(std::string_view text) {
    log.push_back({"yesnocancel", std::string(text)});
    Answer a = next(fallback == Answer::Ok ? Answer::Yes : fallback);
    return a == Answer::Ok ? Answer::Yes : a;
}

Answer ScriptedPrompt::askOkCancel(std::string_view text, MessageIcon) {
    log.push_back({"okcancel", std::string(text)});
    Answer a = next(fallback == Answer::Yes ? Answer::Ok : fallback);
    if (a == Answer::Yes) return Answer::Ok;
    if (a == Answer::No) return Answer::Cancel;
    return a;
}

int ScriptedPrompt::choose(const Choice& choice) {
    log.push_back({"choose:" + choice.id, choice.text});
    if (choices_.empty()) return choice.defaultIndex;
    int c = choices_.front();
    choices_.pop_front();
    return c;
}

std::vector<std::string> ScriptedPrompt::texts() const {
    std::vector<std::string> out;
    out.reserve(log.size());
    for (const auto& e : log) out.push_back(e.text);
    return out;
}

bool ScriptedPrompt::saw(std::string_view text) const {
    return std::any_of(log.begin(), log.end(), [&](const Entry& e) { return e.text == text; });
}

}  // namespace sorvanta
