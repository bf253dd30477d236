#include "gui/ui/kel_wait.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

CKelWait::CKelWait(const QString& message, QWidget* parent)
    : QWidget(parent ? parent : static_cast<QWidget*>(CKelDlg::mainWindow()),
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("kelWait"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* label = new QLabel(message.left(30), this);
    label->setObjectName(QStringLiteral("kelWaitText"));
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(28, 16, 28, 16);
    layout->addWidget(label);
    setStyleSheet(QStringLiteral(
        "sorvanta--gui--CKelWait { background: palette(window); border: 1px solid #6a7890; }"));
    setAttribute(Qt::WA_StyledBackground);
    adjustSize();
    if (QWidget* ref = parentWidget(); ref && ref->isVisible()) {
        const QRect r = ref->frameGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

CKelWait::~CKelWait() {
    QApplication::restoreOverrideCursor();
}

}  // namespace sorvanta::gui
