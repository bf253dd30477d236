/*
 * Asks whether loaded items replace the present ones or are added to them, and turns the button
 * pressed into 0, 1 or -1.
 */
#include "gui/filters/loaded_filters_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/filters/filter_messages.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelLoaded::CKelLoaded(const QString& caption, const QString& text, QWidget* parent)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("replaceOrAddDialog"));
    setWindowTitle(caption);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("questionLabel"));
    auto* buttons = new QDialogButtonBox(this);
    // Replace and Add share the accept role, so the box's accepted() signal could not tell them
    // apart. Each button therefore has its own handler, which records the choice before it closes
    // the dialog.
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
    // Enter picks Replace unless another button has the focus.
    replace->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addSpacing(8);
    layout->addWidget(buttons);
}

// Runs the dialog modally. Anything but acceptance gives -1, so callers need not look at chosen()
// themselves.
int CKelLoaded::ask(const QString& caption, const Choice& choice, QWidget* parent) {
    CKelLoaded dialog(caption, fromCore(choice.text), parent);
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : -1;
}

}  // namespace sorvanta::gui
