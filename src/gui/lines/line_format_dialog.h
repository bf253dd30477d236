#pragma once

#include <optional>

#include "core/lines/line_editor.h"
#include "gui/ui/kel_dlg.h"

class QRadioButton;

namespace sorvanta::gui {

// "Select Line Format": the separator of the clipboard form, "&Comma
// delimited" (preselected), "&Dash delimited" or "&Space delimited".
//
// objectNames: lineFormat, commaButton, dashButton, spaceButton, okButton,
// cancelButton.
class CKelLineFormat : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelLineFormat(QWidget* parent = nullptr);
    LineFormat format() const;
    static std::optional<LineFormat> ask(QWidget* parent);

private:
    QRadioButton* comma_;
    QRadioButton* dash_;
    QRadioButton* space_;
};

}  // namespace sorvanta::gui
