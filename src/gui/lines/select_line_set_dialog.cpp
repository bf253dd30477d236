#include "gui/lines/select_line_set_dialog.h"

namespace sorvanta::gui {

CKelSelln::CKelSelln(const Choice& choice, QWidget* parent)
    : CKelSelFilt(tr("Select Line Set"), choice.options,
                  choice.text == "Delete" ? tr("Delete") : QString(), parent) {
    setObjectName(QStringLiteral("selectLineSetDialog"));
}

int CKelSelln::ask(const Choice& choice, QWidget* parent) {
    CKelSelln dialog(choice, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : -1;
}

}  // namespace sorvanta::gui
