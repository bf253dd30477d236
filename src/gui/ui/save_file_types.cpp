#include "gui/ui/save_file_types.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace sorvanta::gui {
namespace {

// The texts of this file's functions, in their own translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(SaveFileTypes)
};

}  // namespace

SaveFileType saveFileTypeFor(const QString& proposedPath) {
    const QString suffix = QFileInfo(proposedPath).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return {Tr::tr("CSV files (*.csv);;All files (*)"), QStringLiteral("csv")};
    if (suffix == QLatin1String("pdf"))
        return {Tr::tr("PDF files (*.pdf);;All files (*)"), QStringLiteral("pdf")};
    return {Tr::tr("Text files (*.txt);;All files (*)"), QStringLiteral("txt")};
}

}  // namespace sorvanta::gui
