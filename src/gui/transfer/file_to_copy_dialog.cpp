#include "gui/transfer/file_to_copy_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelFiletype::CKelFiletype(QWidget* parent) : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("fileTypeDialog"));
    setWindowTitle(QStringLiteral("File to Copy"));
    static const char* const kTexts[4] = {"&Filter file", "&History file", "&Lottery file",
                                          "Li&ne file"};
    static const char* const kNames[4] = {"filterFile", "historyFile", "lotteryFile", "lineFile"};
    auto* box = new QGroupBox(QStringLiteral("Copy which kind of file?"), this);
    auto* kinds = new QVBoxLayout(box);
    for (int i = 0; i < 4; ++i) {
        kinds_[i] = new QRadioButton(QString::fromLatin1(kTexts[i]), box);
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
