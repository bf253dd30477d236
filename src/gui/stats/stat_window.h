#pragma once

#include <QFont>
#include <QWidget>

#include "core/session/workspace.h"
#include "core/stats/stats_report.h"

class QPainter;
class QPushButton;
class QScrollBar;

namespace sorvanta::gui {

// A statistics window: one of the five reports of the draws in use, with its
// header band, fixed-pitch text on a cream page, scroll bars that show their
// offset as a percentage, and (numbers, pairs, triads) the sort button.
class CKelStat : public QWidget {
    Q_OBJECT
public:
    CKelStat(Workspace& ws, StatsView view, QWidget* parent = nullptr);

    StatsView view() const { return view_; }
    const StatsReport& report() const { return ws_.statsReports()[view_]; }

    // The report was rebuilt: new header, new lines, offsets clamped.
    void reportChanged();

    int lineHeight() const { return lineHeight_; }
    int textWidth() const { return textWidth_; }
    int headerHeight() const;
    // The lottery has no draws: the window shows the ways to get them instead
    // of an empty report.
    bool showsNoDrawsHint() const;
    int verticalOffset() const { return vOffset_; }
    int horizontalOffset() const { return hOffset_; }
    int maxVerticalOffset() const { return vMax_; }
    int maxHorizontalOffset() const { return hMax_; }
    int shownLines() const;
    QScrollBar* verticalBar() const { return vBar_; }
    QScrollBar* horizontalBar() const { return hBar_; }
    QPushButton* sortButton() const { return sortButton_; }
    // Who the lottery's draws can be fetched from ("" without a results
    // source): the hint then offers "Fetch the draws from <publisher>".
    void setFetchOffer(const QString& publisher);

signals:
    // The no-draws hint's buttons.
    void importResultsRequested();
    void fetchDrawsRequested();
    // The sort order of the number, pair and triad reports changed.
    void sortOrderChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void updateFonts();
    void layoutBars();
    void placeSortButton();
    // The width of the "Sort by" label left of the sort button.
    int sortLabelWidth() const;
    int sortButtonWidth() const;
    // The window is too narrow for the header text and the sort row side by side.
    bool sortRowOnTop() const;
    // Where the first header line starts.
    int headerTextTop() const;
    void paintNoDrawsHint(QPainter& p, const QRect& area);
    // Where the hint's text ends in `area` (painted when `p` is given).
    int noDrawsHintBottom(const QRect& area, QPainter* p) const;
    void placeHintButtons();
    int headerTextRight() const;
    void setVerticalOffset(int offset);
    void setHorizontalOffset(int offset);
    void syncBars();
    int textAreaHeight() const;
    int pageLines() const;
    void onVerticalAction(int action);
    void onHorizontalAction(int action);

    Workspace& ws_;
    StatsView view_;
    QFont regular_;
    QFont bold_;
    int lineHeight_ = 14;
    int textWidth_ = 600;
    int vOffset_ = 0;
    int hOffset_ = 0;
    int vMax_ = 0;
    int hMax_ = 0;
    QScrollBar* vBar_;
    QScrollBar* hBar_;
    QPushButton* sortButton_ = nullptr;
    QPushButton* importButton_;
    QPushButton* fetchButton_;
};

}  // namespace sorvanta::gui
