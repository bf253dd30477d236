#pragma once

#include <QString>

namespace sorvanta::gui {

// The file type a Save As dialog offers for a proposed file name: its name
// filter ("CSV files (*.csv);;All files (*)") and the suffix added to a name
// typed without one. The type follows the proposed name's suffix (.csv, .pdf,
// anything else is a text file).
struct SaveFileType {
    QString filter;
    QString defaultSuffix;
};
SaveFileType saveFileTypeFor(const QString& proposedPath);

}  // namespace sorvanta::gui
