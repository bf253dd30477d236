#pragma once

#include <optional>
#include <string>

#include "gui/ui/kel_dlg.h"

class QLineEdit;

namespace sorvanta::gui {

// "New Filter File": "Enter new file name:".
class CKelNewFile : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelNewFile(QWidget* parent = nullptr);
    QLineEdit* nameEdit() const { return name_; }
    static std::optional<std::string> ask(QWidget* parent);

private:
    QLineEdit* name_;
};

}  // namespace sorvanta::gui
