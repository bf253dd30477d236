/*
 * Asks for a filter set's title and whether to save it as a new set or over the current one, and
 * refuses to close with OK while the title is blank.
 */
#include "gui/filters/save_filter_set_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <string>

#include "core/filters/filter_messages.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelSaveFilt::CKelSaveFilt(const SaveFilterSetRequest& r, UserPrompt& prompt, QWidget* parent)
    : CKelDlg(parent), prompt_(prompt) {
    setObjectName(QStringLiteral("saveFilterSetDialog"));
    setWindowTitle(QString::fromLatin1(filtermsg::kSaveFilterSetCaption));
    // The placeholder title is shown as an empty field, so the user has to type a title before OK
    // works.
    title_ =
        new QLineEdit(fromCore(r.title == filtermsg::kUntitled ? std::string() : r.title), this);
    title_->setObjectName(QStringLiteral("titleEdit"));
    title_->setMaxLength(50);
    // The validator must match the whole text, so typing or pasting a square bracket is refused.
    // It is owned by the line edit and deleted with it.
    title_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\[\\]]*")), title_));
    title_->setMinimumWidth(title_->fontMetrics().averageCharWidth() * 40);
    auto* file = new QLabel(tr("Filter file:  %1").arg(fromCore(r.fileName)), this);
    file->setObjectName(QStringLiteral("fileLabel"));
    auto* box = new QGroupBox(tr("Save as"), this);
    new_ = new QRadioButton(QString::fromLatin1(filtermsg::kNewFilterSet), box);
    new_->setObjectName(QStringLiteral("newSetButton"));
    update_ = new QRadioButton(QString::fromLatin1(filtermsg::kUpdateCurrentSet), box);
    update_->setObjectName(QStringLiteral("updateSetButton"));
    // Update starts selected only if it is both enabled and preselected; in every other case the
    // new set is chosen, so a disabled button is never the selected one.
    update_->setEnabled(r.updateEnabled);
    (r.updateEnabled && r.updatePreselected ? update_ : new_)->setChecked(true);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(new_);
    boxLayout->addWidget(update_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Filter set title:"), this));
    layout->addWidget(title_);
    layout->addWidget(file);
    layout->addWidget(box);
    // This handler takes the place of a plain accept. Trimming serves only the test: three spaces
    // count as blank and bring up the warning, while answer() returns the title with its outer
    // spaces.
    auto* buttons = okCancelButtons([this] {
        if (!title_->text().trimmed().isEmpty()) {
            accept();
            return;
        }
        prompt_.inform(filtermsg::kEnterTitle, MessageIcon::Warning);
        title_->setFocus();
    });
    layout->addWidget(buttons);
}

SaveFilterSetAnswer CKelSaveFilt::answer() const {
    return SaveFilterSetAnswer{toCore(title_->text()), update_->isChecked()};
}

// The prompt is kept by reference and must outlive the dialog, which holds here because the dialog
// is local to this call.
std::optional<SaveFilterSetAnswer> CKelSaveFilt::ask(const SaveFilterSetRequest& request,
                                                     UserPrompt& prompt, QWidget* parent) {
    CKelSaveFilt dialog(request, prompt, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.answer();
}

}  // namespace sorvanta::gui
