#pragma once

#include <QLabel>

namespace sorvanta::gui {

// Every text of the online windows is shown as it is: a name or a reason that
// came from the server is never read as rich text.
inline QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

inline QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    QLabel* label = plainLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace sorvanta::gui
