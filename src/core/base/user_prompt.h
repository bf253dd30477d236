#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvanta {

// Answers of the message boxes the engine asks through UserPrompt.
enum class Answer { Ok, Cancel, Yes, No };

enum class MessageIcon { Information, Warning, Error, Question };

// A question with more than the standard buttons (the Duplicate Date dialog,
// Replace/Add/Cancel, ...). `id` names the dialog so a front end can show its own
// window for it; `options` are the choice texts in order.
struct Choice {
    std::string id;
    std::string text;
    std::vector<std::string> options;
    int defaultIndex = 0;
};

// Everything the engine asks or tells the user goes through this interface: the
// desktop program shows message boxes, the command-line tool writes to stderr and
// takes defaults, and tests script the answers. Implementations decide nothing;
// the texts and the decisions stay in the engine.
class UserPrompt {
public:
    virtual ~UserPrompt() = default;

    // A message with an OK button.
    virtual void inform(std::string_view text, MessageIcon icon = MessageIcon::Information) = 0;
    // Returns Yes or No.
    virtual Answer askYesNo(std::string_view text) = 0;
    // Returns Yes, No or Cancel.
    virtual Answer askYesNoCancel(std::string_view text) = 0;
    // Returns Ok or Cancel.
    virtual Answer askOkCancel(std::string_view text, MessageIcon icon = MessageIcon::Question) = 0;
    // Returns the index of the chosen option, or -1 for Cancel.
    virtual int choose(const Choice& choice) = 0;
    // The warning beep that precedes some messages.
    virtual void beep() {}
};

}  // namespace sorvanta
