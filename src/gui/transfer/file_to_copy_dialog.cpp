#include "gui/transfer/file_to_copy_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelFiletype::CKelFiletype(QWidget* parent) : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("fileTypeDialog"));
    setWindowTitle(tr("File to Copy"));
    static const char* const kTexts[4] = {QT_TR_NOOP("&Filter file"), QT_TR_NOOP("&History file"),
                                          QT_TR_NOOP("&Lottery file"), QT_TR_NOOP("Li&ne file")};
    static const char* const kNames[4] = {"filterFile", "historyFile", "lotteryFile", "lineFile"};
    auto* box = new QGroupBox(tr("Copy which kind of file?"), this);
    auto* kinds = new QVBoxLayout(box);
    for (int i = 0; i < 4; ++i) {
        kinds_[i] = new QRadioButton(tr(kTexts[i]), box);
        kinds_[i]->setObjectName(QString::fromLatin1(kNames[i]));
        kinds->addWidget(kinds_[i]);
    }
    kinds_[0]->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(okCancelButtons());
    setFixedSize(sizeHint().expandedTo(QSize(260, 0)));
}

int CKelFiletype::kind() const {
    for (int i = 0; i < 4; ++i)
        if (kinds_[i]->isChecked()) return i;
    return 0;
}

}  // namespace sorvanta::gui
