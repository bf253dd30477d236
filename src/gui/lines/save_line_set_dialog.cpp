#include "gui/lines/save_line_set_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelSalin::CKelSalin(const SaveLineSetQuery& q, UserPrompt& prompt, QWidget* parent)
    : CKelDlg(parent), prompt_(prompt) {
    setObjectName(QStringLiteral("saveLineSetDialog"));
    setWindowTitle(tr("Save Line Set"));
    title_ = new QLineEdit(fromCore(q.title), this);
    title_->setObjectName(QStringLiteral("titleEdit"));
    title_->setMaxLength(static_cast<int>(kMaxLineSetTitle));
    title_->setMinimumWidth(title_->fontMetrics().averageCharWidth() * 40);
    auto* box = new QGroupBox(tr("Save as"), this);
    new_ = new QRadioButton(tr("&New line set"), box);
    new_->setObjectName(QStringLiteral("newSetButton"));
    update_ = new QRadioButton(tr("&Update current set"), box);
    update_->setObjectName(QStringLiteral("updateSetButton"));
    update_->setEnabled(q.updateEnabled);
    (q.updateEnabled && q.update ? update_ : new_)->setChecked(true);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(new_);
    boxLayout->addWidget(update_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Line set title:"), this));
    layout->addWidget(title_);
    layout->addWidget(box);
    auto* buttons = okCancelButtons([this] {
        const std::string problem = lineSetTitleProblem(toCore(title_->text()));
        if (problem.empty()) {
            accept();
            return;
        }
        prompt_.inform(problem, MessageIcon::Warning);
        title_->setFocus();
        title_->selectAll();
    });
    layout->addWidget(buttons);
}

SaveLineSetAnswer CKelSalin::answer() const {
    return {toCore(title_->text()), update_->isChecked()};
}

std::optional<SaveLineSetAnswer> CKelSalin::ask(const SaveLineSetQuery& query, UserPrompt& prompt,
                                                QWidget* parent) {
    CKelSalin dialog(query, prompt, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.answer();
}

}  // namespace sorvanta::gui
