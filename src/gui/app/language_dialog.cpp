#include "gui/app/language_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "core/base/translation.h"
#include "gui/app/app_translations.h"

namespace sorvanta::gui {

LanguageDialog::LanguageDialog(SettingsStore& settings, QWidget* parent)
    : CKelDlg(parent, 1, true), settings_(settings) {
    setObjectName(QStringLiteral("languageDialog"));
    setWindowTitle(tr("Language"));

    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("languageChoice"));
    // The system's language, named as the program would show it.
    const std::string system =
        chooseLanguage({}, [](const char* name) { return std::getenv(name); });
    QString systemName = QStringLiteral("English");
    for (const ShippedLanguage& l : shippedLanguages())
        if (l.code == system)
            systemName = QString::fromUtf8(l.nativeName.data(), l.nativeName.size());
    list_->addItem(tr("The system's language (%1)").arg(systemName), QString());
    list_->addItem(QStringLiteral("English"), QStringLiteral("en"));
    for (const ShippedLanguage& l : shippedLanguages())
        list_->addItem(QString::fromUtf8(l.nativeName.data(), l.nativeName.size()),
                       QString::fromUtf8(l.code.data(), l.code.size()));
    const QString stored = QString::fromStdString(setting::kLanguage.get(settings_, std::string()));
    list_->setCurrentIndex(std::max(0, list_->findData(stored)));

    auto* note = new QLabel(tr("A new choice applies when the program starts next."), this);
    note->setObjectName(QStringLiteral("languageNote"));
    note->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("&Language:"), list_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(okCancelButtons([this] {
        save();
        accept();
    }));
    setMinimumWidth(360);
}

QString LanguageDialog::choice() const {
    return list_->currentData().toString();
}

void LanguageDialog::save() {
    if (choice().isEmpty())
        setting::kLanguage.remove(settings_);
    else
        setting::kLanguage.set(settings_, choice().toStdString());
}

}  // namespace sorvanta::gui
