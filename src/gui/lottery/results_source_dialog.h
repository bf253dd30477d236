#pragma once

#include <QString>
#include <string>
#include <vector>

#include "core/results/source_list.h"
#include "core/session/workspace.h"
#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace sorvanta::gui {

// "Results Source": the current lottery's results files (their web addresses,
// each with an optional date range and the importer's layout hints) and
// whether they are checked for new draws whenever the lottery opens. The list
// is edited in the dialog; OK checks every source and stores them through the
// session (the data folder's results sources file), Cancel keeps them as they
// were.
class CKelResultsSource : public CKelDlg {
    Q_OBJECT
public:
    // `shown` (the pictures of the program) replaces the stored entry.
    explicit CKelResultsSource(Workspace& ws, QWidget* parent = nullptr,
                               const LotterySources* shown = nullptr);

private:
    // A source as typed: its dates stay text until OK reads them.
    struct Row {
        ResultsSource source;
        QString from;
        QString to;
    };

    void buildControls();
    void showSelected();
    void selectionChanged();
    void fieldEdited();
    void addSource();
    void removeSource();
    void onOk();
    void readFields();
    // Says what is wrong with row `index` and shows it; false when nothing is.
    bool refuseRow(int index, std::vector<ResultsSource>& out);

    Workspace& ws_;
    std::string stem_;
    LotterySources entry_;
    std::vector<Row> rows_;
    int shown_ = -1;
    bool updating_ = false;

    QLabel* publisher_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* remove_;
    QLineEdit* url_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* columns_;
    QComboBox* dateFormat_;
    QComboBox* header_;
    QLineEdit* file_;
    QCheckBox* checkOnOpen_;
};

}  // namespace sorvanta::gui
