#include "gui/filters/filter_set_dialogs.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/engine/build_options.h"
#include "core/filters/filter_messages.h"
#include "core/lines/line_set_commands.h"
#include "core/lines/line_stats_check.h"
#include "gui/filters/build_dialogs.h"
#include "gui/lines/line_set_dialogs.h"
#include "gui/ui/qt_prompt.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
// --- Save Filter Set -------------------------------------------------------------

CKelSaveFilt::CKelSaveFilt(const SaveFilterSetRequest& r, UserPrompt& prompt, QWidget* parent)
    : CKelDlg(parent), prompt_(prompt) {
    setObjectName(QStringLiteral("saveFilterSetDialog"));
    setWindowTitle(QString::fromLatin1(filtermsg::kSaveFilterSetCaption));
    title_ =
        new QLineEdit(fromCore(r.title == filtermsg::kUntitled ? std::string() : r.title), this);
    title_->setObjectName(QStringLiteral("titleEdit"));
    title_->setMaxLength(50);
    title_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\[\\]]*")), title_));
    title_->setMinimumWidth(title_->fontMetrics().averageCharWidth() * 40);
    auto* file = new QLabel(QStringLiteral("Filter file:  %1").arg(fromCore(r.fileName)), this);
    file->setObjectName(QStringLiteral("fileLabel"));
    auto* box = new QGroupBox(QStringLiteral("Save as"), this);
    new_ = new QRadioButton(QString::fromLatin1(filtermsg::kNewFilterSet), box);
    new_->setObjectName(QStringLiteral("newSetButton"));
    update_ = new QRadioButton(QString::fromLatin1(filtermsg::kUpdateCurrentSet), box);
    update_->setObjectName(QStringLiteral("updateSetButton"));
    update_->setEnabled(r.updateEnabled);
    (r.updateEnabled && r.updatePreselected ? update_ : new_)->setChecked(true);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(new_);
    boxLayout->addWidget(update_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Filter set title:"), this));
    layout->addWidget(title_);
    layout->addWidget(file);
    layout->addWidget(box);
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

std::optional<SaveFilterSetAnswer> CKelSaveFilt::ask(const SaveFilterSetRequest& request,
                                                     UserPrompt& prompt, QWidget* parent) {
    CKelSaveFilt dialog(request, prompt, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.answer();
}

// --- Lists ---------------------------------------------------------------------

CKelSelFilt::CKelSelFilt(const QString& caption, const std::vector<std::string>& entries,
                         const QString& okText, QWidget* parent)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("selectDialog"));
    setWindowTitle(caption);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("selectList"));
    for (const std::string& e : entries) list_->addItem(fromCore(e));
    if (list_->count() > 0) list_->setCurrentRow(0);
    list_->setMinimumSize(list_->fontMetrics().averageCharWidth() * 40,
                          list_->fontMetrics().height() * 12);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    auto* buttons = okCancelButtons(
        [this] {
            if (list_->currentRow() >= 0) accept();
        },
        okText);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

int CKelSelFilt::chosen() const {
    return list_->currentRow();
}

int CKelSelFilt::ask(const Choice& choice, QWidget* parent) {
    const bool deleting = choice.id.ends_with(":Delete");
    const QString caption = choice.id.starts_with(filtermsg::kSelectFile)
                                ? QString::fromLatin1(filtermsg::kSelectFile)
                                : QString::fromLatin1(filtermsg::kSelectFilterSet);
    CKelSelFilt dialog(caption, choice.options, deleting ? QStringLiteral("Delete") : QString(),
                       parent);
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : -1;
}

// --- Replace or add ------------------------------------------------------------

CKelLoaded::CKelLoaded(const QString& caption, const QString& text, QWidget* parent)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("replaceOrAddDialog"));
    setWindowTitle(caption);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("questionLabel"));
    auto* buttons = new QDialogButtonBox(this);
    auto* replace =
        buttons->addButton(QString::fromLatin1(filtermsg::kReplace), QDialogButtonBox::AcceptRole);
    replace->setObjectName(QStringLiteral("replaceButton"));
    auto* add =
        buttons->addButton(QString::fromLatin1(filtermsg::kAdd), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("addButton"));
    auto* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(replace, &QPushButton::clicked, this, [this] {
        chosen_ = 0;
        accept();
    });
    connect(add, &QPushButton::clicked, this, [this] {
        chosen_ = 1;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    replace->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addSpacing(8);
    layout->addWidget(buttons);
}

int CKelLoaded::ask(const QString& caption, const Choice& choice, QWidget* parent) {
    CKelLoaded dialog(caption, fromCore(choice.text), parent);
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : -1;
}

// --- New Filter File -------------------------------------------------------------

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

std::optional<std::string> CKelNewFile::ask(QWidget* parent) {
    CKelNewFile dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return toCore(dialog.nameEdit()->text());
}

// --- Registration ------------------------------------------------------------------

void registerChoiceDialogs(QtPrompt& prompt, std::function<void()> help) {
    const QString select = QString::fromLatin1(filtermsg::kSelectFilterSet);
    prompt.setChoiceDialog(select, &CKelSelFilt::ask);
    prompt.setChoiceDialog(select + QStringLiteral(":Delete"), &CKelSelFilt::ask);
    prompt.setChoiceDialog(QString::fromLatin1(filtermsg::kSelectFile), &CKelSelFilt::ask);
    prompt.setChoiceDialog(QString::fromLatin1(filtermsg::kLoadedFiltersCaption),
                           [](const Choice& c, QWidget* parent) {
                               return CKelLoaded::ask(
                                   QString::fromLatin1(filtermsg::kLoadedFiltersCaption), c,
                                   parent);
                           });
    prompt.setChoiceDialog(QString::fromLatin1(kSelectLineSetChoice), &CKelSelln::ask);
    prompt.setChoiceDialog(QString::fromLatin1(kLoadLinesChoice), &CKelNewLines::ask);
    // "Line S&tats" on a list that is not reduced: OK / Cancel under its caption.
    prompt.setChoiceDialog(
        QString::fromLatin1(kLineStatsCaption), [](const Choice& c, QWidget* parent) {
            QMessageBox box(QMessageBox::Question, QString::fromLatin1(kLineStatsCaption),
                            fromCore(c.text), QMessageBox::Ok | QMessageBox::Cancel, parent);
            box.setObjectName(QStringLiteral("messageBox"));
            box.setDefaultButton(QMessageBox::Ok);
            return box.exec() == QMessageBox::Ok ? 0 : -1;
        });
    prompt.setChoiceDialog(
        QString::fromLatin1(kAdvancedBuildChoice),
        [help](const Choice& c, QWidget* parent) { return CKelAdvBuild::ask(c, parent, help); });
}

}  // namespace sorvanta::gui
