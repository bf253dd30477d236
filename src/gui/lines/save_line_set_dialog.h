#pragma once

#include <optional>

#include "core/base/user_prompt.h"
#include "core/lines/line_set_sections.h"
#include "gui/ui/kel_dlg.h"

class QLineEdit;
class QRadioButton;

namespace sorvanta::gui {

// "Save Line Set": "Line set title:" (at most 50 characters) and the "Save as"
// choice "&New line set" / "&Update current set". OK with a title that cannot
// be a line set's (empty, "[" or "]", control characters) shows why through
// `prompt` and leaves the dialog open.
class CKelSalin : public CKelDlg {
    Q_OBJECT
public:
    CKelSalin(const SaveLineSetQuery& query, UserPrompt& prompt, QWidget* parent = nullptr);
    SaveLineSetAnswer answer() const;
    static std::optional<SaveLineSetAnswer> ask(const SaveLineSetQuery& query, UserPrompt& prompt,
                                                QWidget* parent);

private:
    UserPrompt& prompt_;
    QLineEdit* title_;
    QRadioButton* new_;
    QRadioButton* update_;
};

}  // namespace sorvanta::gui
