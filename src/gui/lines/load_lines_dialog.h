#pragma once

#include "core/base/user_prompt.h"
#include "gui/filters/loaded_filters_dialog.h"

namespace sorvanta::gui {

// The Load lines question: "&Replace" (0), "&Add" (1) or "Cancel" (-1).
class CKelNewLines : public CKelLoaded {
    Q_OBJECT
public:
    CKelNewLines(const Choice& choice, QWidget* parent = nullptr);
    static int ask(const Choice& choice, QWidget* parent);
};

}  // namespace sorvanta::gui
