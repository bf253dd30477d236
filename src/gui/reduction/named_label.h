#pragma once

#include <QLabel>

namespace sorvanta::gui {

// A label with an object name, as the reduction dialogs name their texts.
inline QLabel* namedLabel(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace sorvanta::gui
