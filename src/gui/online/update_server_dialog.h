#pragma once

#include <functional>

#include "core/base/user_prompt.h"
#include "gui/ui/kel_dlg.h"

class QLineEdit;

namespace sorvanta::gui {

// "Update Server": the address of the update server, empty for none (offline).
class CKelUpdateServer : public CKelDlg {
    Q_OBJECT
public:
    // `checkNow` runs "Check for updates now" on the typed address (none: no button).
    CKelUpdateServer(const QString& address, UserPrompt& prompt, QWidget* parent = nullptr,
                     std::function<void(const QString& address)> checkNow = {});
    QString address() const;

private:
    QLineEdit* address_;
};

}  // namespace sorvanta::gui
