#include "gui/ui/save_file_types.h"

#include <QFileInfo>

namespace sorvanta::gui {

SaveFileType saveFileTypeFor(const QString& proposedPath) {
    const QString suffix = QFileInfo(proposedPath).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return {QStringLiteral("CSV files (*.csv);;All files (*)"), QStringLiteral("csv")};
    if (suffix == QLatin1String("pdf"))
        return {QStringLiteral("PDF files (*.pdf);;All files (*)"), QStringLiteral("pdf")};
    return {QStringLiteral("Text files (*.txt);;All files (*)"), QStringLiteral("txt")};
}

}  // namespace sorvanta::gui
