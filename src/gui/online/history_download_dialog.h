#pragma once

#include <atomic>

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// "Updating History Data": shown while a lottery's draws download; "&Stop"
// sets the stop flag that the request watches.
class CKelHistDownload : public CKelDlg {
    Q_OBJECT
public:
    CKelHistDownload(const QString& lotteryName, std::atomic<bool>& stop,
                     QWidget* parent = nullptr);
};

}  // namespace sorvanta::gui
