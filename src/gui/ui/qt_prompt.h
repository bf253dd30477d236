#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/base/user_prompt.h"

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

    // A dialog of its own for the questions with `id` (Choice::id): it returns
    // the chosen option or -1. Other questions show a message box with a button
    // per option.
    using ChoiceDialog = std::function<int(const Choice&, QWidget* parent)>;
    void setChoiceDialog(const QString& id, ChoiceDialog dialog) {
        dialogs_.insert(id, std::move(dialog));
    }

private:
    QPointer<QWidget> parent_;
    QHash<QString, ChoiceDialog> dialogs_;
};

}  // namespace sorvanta::gui
