#pragma once

#include <QWidget>

namespace sorvanta::gui {

// The please-wait window: a small modeless window with one line of text (at
// most 30 characters). The wait cursor shows while it exists.
class CKelWait : public QWidget {
    Q_OBJECT
public:
    explicit CKelWait(const QString& message, QWidget* parent = nullptr);
    ~CKelWait() override;
};

}  // namespace sorvanta::gui
