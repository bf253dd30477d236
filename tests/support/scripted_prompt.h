#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/user_prompt.h"

namespace sorvanta {

// A prompt that records every message and answers from a script. Unscripted
// questions get `fallback` (Yes/Ok) or the choice's default.
class ScriptedPrompt : public UserPrompt {
public:
    struct Entry {
        std::string kind;  // "inform", "yesno", "yesnocancel", "okcancel", "choose"
        std::string text;
    };

    void inform(std::string_view text, MessageIcon icon = MessageIcon::Information) override;
    Answer askYesNo(std::string_view text) override;
    Answer askYesNoCancel(std::string_view text) override;
    Answer askOkCancel(std::string_view text, MessageIcon icon = MessageIcon::Question) override;
    int choose(const Choice& choice) override;
    void beep() override { ++beeps; }

    // Queue the next answers, consumed in order by the questions asked.
    void queue(Answer a) { answers_.push_back(a); }
    void queueChoice(int index) { choices_.push_back(index); }

    std::vector<Entry> log;
    int beeps = 0;
    Answer fallback = Answer::Yes;

    // Texts of every message and question, in order.
    std::vector<std::string> texts() const;
    bool saw(std::string_view text) const;

private:
    Answer next(Answer defaultAnswer);
    std::deque<Answer> answers_;
    std::deque<int> choices_;
};

}  // namespace sorvanta
