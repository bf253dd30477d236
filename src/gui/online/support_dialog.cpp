#include "gui/online/support_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelSupport::CKelSupport(QWidget* parent) : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("supportDialog"));
    setWindowTitle(tr("Vandor Support"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Describe your question or problem:"), this));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("supportText"));
    layout->addWidget(text_);
    layout->addWidget(okCancelButtons({}, tr("Send Email")));
    resize(460, 320);
}

QString CKelSupport::text() const {
    return text_->toPlainText();
}

}  // namespace sorvanta::gui
