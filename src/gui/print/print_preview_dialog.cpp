#include "gui/print/print_preview_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelPrintPreview::CKelPrintPreview(QPrinter& printer, const QString& caption,
                                   std::function<void(QPrinter*)> paint, QWidget* parent)
    : CKelDlg(parent, 1, false) {
    setObjectName(QStringLiteral("printPreview"));
    setWindowTitle(tr("Print Preview"));
    auto* label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("previewCaption"));
    pages_ = new QPrintPreviewWidget(&printer, this);
    pages_->setObjectName(QStringLiteral("previewPages"));
    pages_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(pages_, &QPrintPreviewWidget::paintRequested, this, [paint](QPrinter* p) { paint(p); });
    auto* buttons = okCancelButtons({}, tr("&Print"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(pages_, 1);
    layout->addWidget(buttons);
    resize(760, 720);
}

}  // namespace sorvanta::gui
