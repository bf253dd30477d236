#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace sorvanta::gui {

// The help viewer: the program's HTML help pages (compiled in under
// ":/help"), with a table of contents, a keyword index and topics addressed by
// their context numbers.
// The colours of the help pages taken from `palette` (rules that follow help.css).
QString helpColourStyleSheet(const QPalette& palette);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void showContents();
    void showIndex();
    // The page of a context number; the contents page for an unknown number.
    void showTopic(int context);

    QString currentPage() const;
    // The page of a context number ("" when none).
    static QString pageOfContext(int context);

protected:
    // A new palette recolours the pages.
    void changeEvent(QEvent* event) override;

private:
    void applyPaletteColours();
    void open(const QString& page);
    void filterIndex(const QString& text);

    QTabWidget* tabs_;
    QTreeWidget* contents_;
    QLineEdit* indexSearch_;
    QListWidget* index_;
    QTextBrowser* browser_;
};

}  // namespace sorvanta::gui
