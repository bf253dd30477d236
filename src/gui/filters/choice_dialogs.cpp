/*
 * Connects the names under which the program asks for a choice with the dialogs that answer them.
 * Each entry takes a Choice and a parent widget and returns an int. It has to run before the first
 * such question for these dialogs to be used.
 */
#include "gui/filters/choice_dialogs.h"

#include <QMessageBox>

#include "core/base/user_prompt.h"
#include "core/engine/build_options.h"
#include "core/filters/filter_messages.h"
#include "core/lines/line_set_sections.h"
#include "core/lines/line_stats_check.h"
#include "gui/filters/advanced_build_dialog.h"
#include "gui/filters/loaded_filters_dialog.h"
#include "gui/filters/select_filter_set_dialog.h"
#include "gui/lines/load_lines_dialog.h"
#include "gui/lines/select_line_set_dialog.h"
#include "gui/ui/qt_prompt.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

void registerChoiceDialogs(QtPrompt& prompt, std::function<void()> help) {
    const QString select = QString::fromLatin1(filtermsg::kSelectFilterSet);
    prompt.setChoiceDialog(select, &CKelSelFilt::ask);
    prompt.setChoiceDialog(select + QStringLiteral(":Delete"), &CKelSelFilt::ask);
    prompt.setChoiceDialog(QString::fromLatin1(filtermsg::kSelectFile), &CKelSelFilt::ask);
    // CKelLoaded::ask() wants a caption as well, so a lambda supplies it; the same text serves as
    // the lookup key.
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
            // The question comes from the Choice, while its options are not shown: OK stands for
            // index 0, and Cancel or closing the box gives -1.
            QMessageBox box(QMessageBox::Question, QString::fromLatin1(kLineStatsCaption),
                            fromCore(c.text), QMessageBox::Ok | QMessageBox::Cancel, parent);
            box.setObjectName(QStringLiteral("messageBox"));
            box.setDefaultButton(QMessageBox::Ok);
            return box.exec() == QMessageBox::Ok ? 0 : -1;
        });
    // help is captured by value because the dialog opens long after this function has returned. If
    // it is empty, CKelAdvBuild disables its Help button.
    prompt.setChoiceDialog(
        QString::fromLatin1(kAdvancedBuildChoice),
        [help](const Choice& c, QWidget* parent) { return CKelAdvBuild::ask(c, parent, help); });
}

}  // namespace sorvanta::gui
