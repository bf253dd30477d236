#pragma once

#include <optional>

#include "core/base/user_prompt.h"
#include "core/session/filter_commands.h"
#include "gui/ui/kel_dlg.h"

class QLineEdit;
class QRadioButton;

namespace sorvanta::gui {

// "Save Filter Set": the title (at most 50 characters, without "[" and "]"),
// the filter file, and "&New filter set" / "&Update current set". OK with a
// blank title shows filtermsg::kEnterTitle through `prompt` and leaves the
// dialog open.
class CKelSaveFilt : public CKelDlg {
    Q_OBJECT
public:
    CKelSaveFilt(const SaveFilterSetRequest& request, UserPrompt& prompt,
                 QWidget* parent = nullptr);
    SaveFilterSetAnswer answer() const;
    static std::optional<SaveFilterSetAnswer> ask(const SaveFilterSetRequest& request,
                                                  UserPrompt& prompt, QWidget* parent);

private:
    UserPrompt& prompt_;
    QLineEdit* title_;
    QRadioButton* new_;
    QRadioButton* update_;
};

}  // namespace sorvanta::gui
