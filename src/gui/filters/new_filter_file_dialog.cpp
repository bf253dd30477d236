/*
 * Prompts for the name of a new filter file with a single text field and returns what was typed.
 */
#include "gui/filters/new_filter_file_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/filters/filter_messages.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelNewFile::CKelNewFile(QWidget* parent) : CKelDlg(parent) {
    setObjectName(QStringLiteral("newFilterFileDialog"));
    setWindowTitle(QString::fromLatin1(filtermsg::kNewFileCaption));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("nameEdit"));
    name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 30);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromLatin1(filtermsg::kEnterNewFileName), this));
    layout->addWidget(name_);
    auto* buttons = okCancelButtons();
    layout->addWidget(buttons);
}

// No value means the dialog was not accepted, which differs from an accepted empty string. The
// text is passed on as typed, without trimming, so checking the name is left to the caller.
std::optional<std::string> CKelNewFile::ask(QWidget* parent) {
    CKelNewFile dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return toCore(dialog.nameEdit()->text());
}

}  // namespace sorvanta::gui
