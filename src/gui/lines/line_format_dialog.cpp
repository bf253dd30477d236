/*
 * Asks which separator to put between the numbers of copied lines. The constructor builds the
 * radio buttons from a small table, format() turns the checked one into a LineFormat, and ask()
 * wraps the whole dialog in one call.
 */
#include "gui/lines/line_format_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelLineFormat::CKelLineFormat(QWidget* parent) : CKelDlg(parent, 1, false) {
    setObjectName(QStringLiteral("lineFormat"));
    setWindowTitle(tr("Select Line Format"));
    auto* box = new QGroupBox(tr("Line format"), this);
    auto* grid = new QGridLayout(box);
    struct Choice {
        const char* text;
        const char* name;
        const char* example;
    };
    // The captions are only marked for translation here and translated in the loop. The examples
    // are shown in a fixed-width font so that they line up.
    const Choice choices[] = {{QT_TR_NOOP("&Comma delimited"), "commaButton", "01,02,03,04,05,06"},
                              {QT_TR_NOOP("&Dash delimited"), "dashButton", "01-02-03-04-05-06"},
                              {QT_TR_NOOP("&Space delimited"), "spaceButton", "01 02 03 04 05 06"}};
    QRadioButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QRadioButton(tr(choices[i].text), box);
        buttons[i]->setObjectName(QString::fromLatin1(choices[i].name));
        grid->addWidget(buttons[i], i, 0);
        auto* example = new QLabel(QString::fromLatin1(choices[i].example), box);
        example->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        grid->addWidget(example, i, 1);
    }
    // Tied to the order of the table: moving a row there means changing these indexes too.
    comma_ = buttons[0];
    dash_ = buttons[1];
    space_ = buttons[2];
    comma_->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(okCancelButtons());
}

LineFormat CKelLineFormat::format() const {
    if (dash_->isChecked()) return LineFormat::Dash;
    if (space_->isChecked()) return LineFormat::Space;
    // Comma is also the answer when neither of the others is checked.
    return LineFormat::Comma;
}

// Cancel gives an empty optional, which keeps it distinct from the preselected comma.
std::optional<LineFormat> CKelLineFormat::ask(QWidget* parent) {
    CKelLineFormat dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.format();
}

}  // namespace sorvanta::gui
