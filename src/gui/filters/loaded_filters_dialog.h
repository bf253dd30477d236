#pragma once

#include "core/base/user_prompt.h"
#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// "Loaded Filters" and the line sets' "Load lines" question: the two lines of
// text with "&Replace", "&Add" and "Cancel" (0, 1, -1).
class CKelLoaded : public CKelDlg {
    Q_OBJECT
public:
    CKelLoaded(const QString& caption, const QString& text, QWidget* parent = nullptr);
    int chosen() const { return chosen_; }
    static int ask(const QString& caption, const Choice& choice, QWidget* parent);

private:
    int chosen_ = -1;
};

}  // namespace sorvanta::gui
