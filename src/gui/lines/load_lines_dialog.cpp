#include "gui/lines/load_lines_dialog.h"

#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelNewLines::CKelNewLines(const Choice& choice, QWidget* parent)
    : CKelLoaded(tr("Load Lines"), fromCore(choice.text), parent) {
    setObjectName(QStringLiteral("loadLinesDialog"));
}

int CKelNewLines::ask(const Choice& choice, QWidget* parent) {
    CKelNewLines dialog(choice, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : -1;
}

}  // namespace sorvanta::gui
