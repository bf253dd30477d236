/*
 * Lets the user pick one entry from a list and returns its index, with ask() deriving the caption
 * and the OK text from the id of the choice.
 */
#include "gui/filters/select_filter_set_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/filters/filter_messages.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelSelFilt::CKelSelFilt(const QString& caption, const std::vector<std::string>& entries,
                         const QString& okText, QWidget* parent)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("selectDialog"));
    setWindowTitle(caption);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("selectList"));
    for (const std::string& e : entries) list_->addItem(fromCore(e));
    // Preselects the first entry so that OK works at once. An empty list has current row -1, and
    // the OK handler then does nothing.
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
    // No row check is needed here, since a double-click signal comes from an existing item.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

int CKelSelFilt::chosen() const {
    return list_->currentRow();
}

// The list keeps the order of choice.options, so the row returned is an index into it; -1 means
// nothing was chosen.
int CKelSelFilt::ask(const Choice& choice, QWidget* parent) {
    const bool deleting = choice.id.ends_with(":Delete");
    const QString caption = choice.id.starts_with(filtermsg::kSelectFile)
                                ? QString::fromLatin1(filtermsg::kSelectFile)
                                : QString::fromLatin1(filtermsg::kSelectFilterSet);
    CKelSelFilt dialog(caption, choice.options, deleting ? tr("Delete") : QString(), parent);
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : -1;
}

}  // namespace sorvanta::gui
