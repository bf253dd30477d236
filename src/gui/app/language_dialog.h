#pragma once

#include "core/base/settings_store.h"
#include "gui/ui/kel_dlg.h"

class QComboBox;

namespace sorvanta::gui {

// The choice of the program's language: the system's, English or a shipped
// translation. OK keeps it in the settings; it applies at the next start.
class LanguageDialog : public CKelDlg {
    Q_OBJECT
public:
    LanguageDialog(SettingsStore& settings, QWidget* parent = nullptr);

    // The choice shown: "" (the system's), "en" or a language's code.
    QString choice() const;

private:
    void save();

    SettingsStore& settings_;
    QComboBox* list_;
};

}  // namespace sorvanta::gui
