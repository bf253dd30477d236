#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/base/user_prompt.h"
#include "gui/ui/kel_dlg.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace sorvanta::gui {

// "Advanced Build Options": the five build modes as buttons in two groups with
// their descriptions and logical equivalents. The three that combine lists are
// disabled when the current list is empty (the choice then offers two modes).
class CKelAdvBuild : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelAdvBuild(const Choice& choice, QWidget* parent = nullptr,
                          std::function<void()> help = {});
    // The index of the chosen option, -1 for "&Cancel".
    int chosen() const { return chosen_; }
    QPushButton* modeButton(int index) const;

    // The dialog as UserPrompt::choose shows it.
    static int ask(const Choice& choice, QWidget* parent, std::function<void()> help = {});

private:
    QGroupBox* modeGroup(const char* title, int first, int last, int available,
                         std::vector<QLabel*>& descriptions);

    std::vector<QPushButton*> buttons_;
    int chosen_ = -1;
};

}  // namespace sorvanta::gui
