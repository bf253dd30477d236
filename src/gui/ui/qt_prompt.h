#pragma once

#include <QPointer>
#include <QWidget>

#include "core/app/user_prompt.h"

namespace sorvanta::gui {

// Message boxes for the engine's questions and messages, owned by the main
// window (the boxes are modal to it).
class QtPrompt : public UserPrompt {
public:
    void setParent(QWidget* parent) { parent_ = parent; }

    void inform(std::string_view text, MessageIcon icon = MessageIcon::Information) override;
    Answer askYesNo(std::string_view text) override;
    Answer askYesNoCancel(std::string_view text) override;
    Answer askOkCancel(std::string_view text, MessageIcon icon = MessageIcon::Question) override;
    int choose(const Choice& choice) override;
    void beep() override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace sorvanta::gui
