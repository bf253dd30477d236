#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace sorvanta::gui {

class CKelDlg;

// The pale yellow page of the quick start wizard and the tour.
inline const QColor kPageColour(238, 233, 170);

// A page of text on the page colour, black, with its margin and least size.
QLabel* pageLabel(QWidget* parent, const char* name);

// Fills `d` as an examples page: the title, the wrapped text and "Close".
void examplesDialog(CKelDlg* d, const QString& name, const QString& title, const QString& text);

}  // namespace sorvanta::gui
