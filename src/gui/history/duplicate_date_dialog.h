#pragma once

#include <QString>

#include "core/base/user_prompt.h"
#include "gui/ui/kel_dlg.h"

class QRadioButton;

namespace sorvanta::gui {

// "Duplicate Date": asked by Import History Data for a draw whose date the
// history already holds. Its four choices are the options of the import's
// "duplicate-date" question, in order: "&Accept the new entry" (the default),
// "Accept all &duplicate entries", "&Reject all duplicate entries" and
// "&Cancel history import".
//
// objectNames: duplicateDateDialog, duplicateDate (the date), choice1..choice4,
// okButton.
class CKelDupdate : public CKelDlg {
    Q_OBJECT
public:
    CKelDupdate(const QString& date, QWidget* parent = nullptr);

    // The chosen option, 0..3.
    int choice() const;

    // The prompt's dialog for the "duplicate-date" question: the chosen option,
    // or -1 when the dialog was closed.
    static int ask(const Choice& question, QWidget* parent);

private:
    QRadioButton* choices_[4]{};
};

// The date of the question's text ("An entry for %s already exists.").
QString duplicateDateOf(const Choice& question);

class QtPrompt;
// Lets `prompt` ask the history import's "duplicate-date" question with CKelDupdate.
void registerHistoryChoices(QtPrompt& prompt);

}  // namespace sorvanta::gui
