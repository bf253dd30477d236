#pragma once

#include <string>

#include "core/base/user_prompt.h"
#include "gui/ui/kel_dlg.h"

class QListWidget;

namespace sorvanta::gui {

// A list to choose one entry from: "Select Filter Set" (its OK reads "Delete"
// in delete mode), "Select File". OK or a double-click takes the selection.
class CKelSelFilt : public CKelDlg {
    Q_OBJECT
public:
    CKelSelFilt(const QString& caption, const std::vector<std::string>& entries,
                const QString& okText, QWidget* parent = nullptr);
    int chosen() const;
    QListWidget* list() const { return list_; }
    static int ask(const Choice& choice, QWidget* parent);

private:
    QListWidget* list_;
};

}  // namespace sorvanta::gui
