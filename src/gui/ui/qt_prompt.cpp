#include "gui/ui/qt_prompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

QMessageBox::Icon iconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

int run(QWidget* parent, std::string_view text, MessageIcon icon,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    QMessageBox box(iconOf(icon), QStringLiteral("Sorvanta"), fromCore(text), buttons, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    // The engine's messages are plain text, and may quote outside text (a
    // server's names, a file's lines) that must not be read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

}  // namespace

void QtPrompt::inform(std::string_view text, MessageIcon icon) {
    run(parent_, text, icon, QMessageBox::Ok, QMessageBox::Ok);
}

Answer QtPrompt::askYesNo(std::string_view text) {
    return run(parent_, text, MessageIcon::Question, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes) == QMessageBox::Yes
               ? Answer::Yes
               : Answer::No;
}

Answer QtPrompt::askYesNoCancel(std::string_view text) {
    const int r = run(parent_, text, MessageIcon::Question,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    return r == QMessageBox::Yes ? Answer::Yes : r == QMessageBox::No ? Answer::No : Answer::Cancel;
}

Answer QtPrompt::askOkCancel(std::string_view text, MessageIcon icon) {
    return run(parent_, text, icon, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
                   QMessageBox::Ok
               ? Answer::Ok
               : Answer::Cancel;
}

int QtPrompt::choose(const Choice& choice) {
    if (auto it = dialogs_.find(QString::fromStdString(choice.id)); it != dialogs_.end())
        return (*it)(choice, parent_);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Sorvanta"), fromCore(choice.text),
                    QMessageBox::NoButton, parent_);
    box.setObjectName(QStringLiteral("choiceBox"));
    std::vector<QAbstractButton*> buttons;
    for (size_t i = 0; i < choice.options.size(); ++i) {
        auto* b = box.addButton(fromCore(choice.options[i]), QMessageBox::ActionRole);
        buttons.push_back(b);
        if (static_cast<int>(i) == choice.defaultIndex) box.setDefaultButton(b);
    }
    QAbstractButton* cancel = box.addButton(QMessageBox::Cancel);
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
    (void)cancel;
    return -1;
}

void QtPrompt::beep() {
    QApplication::beep();
}

}  // namespace sorvanta::gui
