/*
 * Asks what to do with an imported draw whose date the history already holds, and returns the
 * answer as an option index. The prompt gets ask() through registerHistoryChoices(); ask() cuts
 * the date out of the question's text, runs the modal dialog with it and reads choice().
 */
#include "gui/history/duplicate_date_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/history/history_text.h"
#include "gui/ui/qt_prompt.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
CKelDupdate::CKelDupdate(const QString& date, QWidget* parent) : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("duplicateDateDialog"));
    setWindowTitle(tr("Duplicate Date"));

    auto* dateLabel = new QLabel(date, this);
    dateLabel->setObjectName(QStringLiteral("duplicateDate"));
    QFont bold = font();
    bold.setBold(true);
    dateLabel->setFont(bold);
    auto* text = new QHBoxLayout;
    text->addWidget(new QLabel(tr("An entry for"), this));
    text->addWidget(dateLabel);
    text->addWidget(new QLabel(tr("already exists."), this));
    text->addStretch(1);

    auto* options = new QVBoxLayout;
    options->setContentsMargins(12, 4, 0, 4);
    // Only the option captions of this question are used, as the label above already shows the
    // date.
    const Choice question = duplicateDateChoice(std::string());
    // A button's index is its option's index and the value choice() returns, so the order here
    // must stay that of the question's options.
    for (int i = 0; i < 4; ++i) {
        choices_[i] = new QRadioButton(fromCore(question.options[static_cast<size_t>(i)]), this);
        choices_[i]->setObjectName(QStringLiteral("choice%1").arg(i + 1));
        options->addWidget(choices_[i]);
    }
    // With one button checked from the start, OK has an answer to return even if the user touches
    // nothing.
    choices_[0]->setChecked(true);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(text);
    layout->addLayout(options);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

int CKelDupdate::choice() const {
    for (int i = 0; i < 4; ++i)
        if (choices_[i]->isChecked()) return i;
    return 0;
}

int CKelDupdate::ask(const Choice& question, QWidget* parent) {
    CKelDupdate dialog(duplicateDateOf(question), parent);
    return dialog.exec() == QDialog::Accepted ? dialog.choice() : -1;
}

QString duplicateDateOf(const Choice& question) {
    QString text = fromCore(question.text);
    const QString head = QStringLiteral("An entry for ");
    const QString tail = QStringLiteral(" already exists.");
    // A text of another form is shown whole. "An entry for 12/05/2020 already exists." has 39
    // characters; without the 13 of the head and the 16 of the tail, mid(13, 10) leaves the date.
    if (text.startsWith(head) && text.endsWith(tail))
        return text.mid(head.size(), text.size() - head.size() - tail.size());
    return text;
}

void registerHistoryChoices(QtPrompt& prompt) {
    prompt.setChoiceDialog(QStringLiteral("duplicate-date"), &CKelDupdate::ask);
}

}  // namespace sorvanta::gui
