/*
 * Declares a results window that is filled from ready-made texts and hands its follow-up actions
 * to its owner as signals.
 */
#pragma once

#include <QWidget>

#include "core/reduction/reduction_texts.h"
#include "gui/reduction/statistics_rows.h"
#include "gui/ui/kel_dlg.h"

class QLabel;
class QPushButton;

namespace sorvanta::gui {

// List Reduction Results (modeless): the counts, the ratio, the statistics rows
// and the guarantee; OK and "&Reduced Guarantee".
class CKelPermResults : public CKelDlg {
    Q_OBJECT
public:
    CKelPermResults(const ResultsTexts& texts, int ballsDrawn, QWidget* parent = nullptr);
    // Replaces all texts, the window title included, and sets whether the guarantee button is
    // enabled. The number of rows shown stays as constructed.
    void setTexts(const ResultsTexts& texts);

    QLabel* fullCountLabel() const { return fullCount_; }
    QLabel* reducedCountLabel() const { return reducedCount_; }
    QLabel* ratioLabel() const { return ratio_; }
    QLabel* summaryLabel() const { return summary_; }
    StatisticsRows* rows() const { return rows_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* guaranteeButton() const { return guarantee_; }
    QPushButton* improveButton() const { return improve_; }
    // The button starts disabled, so the owner must call this before improveRequested can come
    // from a click.
    void setImproveEnabled(bool enabled);

signals:
    // Neither signal closes the dialog; OK does that through accept.
    void guaranteeRequested();
    void improveRequested();

private:
    // Captions, kept as members because they change with the texts just as the values do.
    QLabel* fullText_;
    QLabel* reducedText_;
    QLabel* ratioText_;
    QLabel* fullCount_;
    QLabel* reducedCount_;
    QLabel* ratio_;
    StatisticsRows* rows_;
    QLabel* summary_;
    QPushButton* ok_;
    QPushButton* guarantee_;
    QPushButton* improve_;
};

}  // namespace sorvanta::gui
