#pragma once

#include <QPushButton>

namespace sorvanta::gui {

// A push button with an object name, as the print dialogs name their buttons.
inline QPushButton* namedButton(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

}  // namespace sorvanta::gui
