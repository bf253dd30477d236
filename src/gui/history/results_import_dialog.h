#pragma once

#include <QApplication>
#include <QPalette>
#include <QString>
#include <functional>

#include "core/results/results_import.h"
#include "gui/ui/kel_dlg.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace sorvanta {
class Workspace;
}

namespace sorvanta::gui {

// "Import Results File": a results file as the program reads it, before
// anything changes. A preview table of the first rows shows which column is
// what (in colour) and the rows that will be refused; the detected settings
// (date format, header, columns, date range, bonus file) can be changed and
// applied; the counts say what the import will add, replace and skip. Reading
// runs on a task with a progress dialog and Stop. OK ("Import") hands the plan
// to the caller, which merges it in one step.
//
// objectNames: resultsImportDialog, previewTable, dateFormat, headerRow,
// columns, fromDate, toDate, duplicates, bonusFile, bonusBrowse, applyButton,
// notes, questions, useFittingDates, summary, refusedList, okButton, cancelButton.
class CKelResultsImport : public CKelDlg {
    Q_OBJECT
public:
    // `chooseFile` picks the bonus file (empty for Cancel).
    CKelResultsImport(Workspace& ws, const QString& path, std::function<QString()> chooseBonusFile,
                      QWidget* parent = nullptr);

    // Reads the file with the settings shown; false when the user stopped it.
    bool plan();
    const ResultsPlan& currentPlan() const { return plan_; }
    HistoryMerge::Duplicates duplicates() const;

    // The colour of a column role in the preview, for the palette in use.
    static QColor roleColour(ColumnRole role, const QPalette& palette = QApplication::palette());

public slots:
    void apply();

private:
    bool readSettings(QString& error);
    void showPlan();

    Workspace& ws_;
    std::function<QString()> chooseBonusFile_;
    ResultsImportRequest request_;
    ResultsPlan plan_;
    QString settingsError_;

    QTableWidget* table_;
    QComboBox* dateFormat_;
    QComboBox* header_;
    QLineEdit* columns_;
    QLineEdit* from_;
    QLineEdit* to_;
    QComboBox* duplicates_;
    QLineEdit* bonusFile_;
    QLabel* notes_;
    QLabel* questions_;
    QPushButton* useFit_;  // sets the date range to the draws that fit the lottery
    QLabel* summary_;
    QListWidget* refused_;
    QPushButton* ok_ = nullptr;
};

}  // namespace sorvanta::gui
