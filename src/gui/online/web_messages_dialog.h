#pragma once

#include <string>
#include <vector>

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// The news: the collected lines in a read-only box; "&Visit The Vandor Web
// Site" ends the dialog with kVisitWebSite.
class CKelWebMessages : public CKelDlg {
    Q_OBJECT
public:
    static constexpr int kVisitWebSite = 2;
    CKelWebMessages(const std::vector<std::string>& lines, QWidget* parent = nullptr);
};

}  // namespace sorvanta::gui
