#pragma once

#include "core/base/user_prompt.h"
#include "gui/filters/select_filter_set_dialog.h"

namespace sorvanta::gui {

// "Select Line Set": the titles in file order; the OK button reads "Delete"
// when the choice's text is "Delete".
class CKelSelln : public CKelSelFilt {
    Q_OBJECT
public:
    CKelSelln(const Choice& choice, QWidget* parent = nullptr);
    static int ask(const Choice& choice, QWidget* parent);
};

}  // namespace sorvanta::gui
