#include "gui/filters/category_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>
#include <string>

#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

constexpr const char* kContext = "FilterCategory";

// The names the engine gives the categories and headings; the grid slots'
// names are "<number> <direction>", "Decades" or "Dozens".
const std::array kSources = {
    QT_TRANSLATE_NOOP("FilterCategory", "Odd - Even"),
    QT_TRANSLATE_NOOP("FilterCategory", "Low - High"),
    QT_TRANSLATE_NOOP("FilterCategory", "Outer - Inner"),
    QT_TRANSLATE_NOOP("FilterCategory", "Consecutive"),
    QT_TRANSLATE_NOOP("FilterCategory", "Width of Line"),
    QT_TRANSLATE_NOOP("FilterCategory", "Sum of Line"),
    QT_TRANSLATE_NOOP("FilterCategory", "Last Digit"),
    QT_TRANSLATE_NOOP("FilterCategory", "Sum of Digits"),
    QT_TRANSLATE_NOOP("FilterCategory", "With Last Draw"),
    QT_TRANSLATE_NOOP("FilterCategory", "Prime Numbers"),
    QT_TRANSLATE_NOOP("FilterCategory", "Lucky Numbers"),
    //: The gap between the first and the second number of a line (spacing filters).
    QT_TRANSLATE_NOOP("FilterCategory", "1st to 2nd"),
    QT_TRANSLATE_NOOP("FilterCategory", "2nd to 3rd"),
    QT_TRANSLATE_NOOP("FilterCategory", "3rd to 4th"),
    QT_TRANSLATE_NOOP("FilterCategory", "4th to 5th"),
    QT_TRANSLATE_NOOP("FilterCategory", "5th to 6th"),
    //: Numbers every entry must hold.
    QT_TRANSLATE_NOOP("FilterCategory", "Bankers"),
    QT_TRANSLATE_NOOP("FilterCategory", "Number Sets"),
    QT_TRANSLATE_NOOP("FilterCategory", "Number Pairs"),
    QT_TRANSLATE_NOOP("FilterCategory", "Number Triads"),
    QT_TRANSLATE_NOOP("FilterCategory", "History Filter"),
    QT_TRANSLATE_NOOP("FilterCategory", "Bonus Balls"),
    QT_TRANSLATE_NOOP("FilterCategory", "Group filters"),
    QT_TRANSLATE_NOOP("FilterCategory", "Number filters"),
    QT_TRANSLATE_NOOP("FilterCategory", "Spacing filters"),
    QT_TRANSLATE_NOOP("FilterCategory", "User filters"),
    //: A grid filter: the numbers by the row of a coupon of %1 columns they stand in.
    QT_TRANSLATE_NOOP("FilterCategory", "%1 Horizontal"),
    //: A grid filter: the numbers by the column of a coupon of %1 rows they stand in.
    QT_TRANSLATE_NOOP("FilterCategory", "%1 Vertical"),
    QT_TRANSLATE_NOOP("FilterCategory", "%1 Diagonal A"),
    QT_TRANSLATE_NOOP("FilterCategory", "%1 Diagonal B"),
    //: A grid filter: the numbers by their ten (1-9, 10-19, ...).
    QT_TRANSLATE_NOOP("FilterCategory", "Decades"),
    //: A grid filter: the numbers by their dozen (1-12, 13-24, ...).
    QT_TRANSLATE_NOOP("FilterCategory", "Dozens"),
};

}  // namespace

QString categoryText(std::string_view englishName) {
    const std::string name(englishName);
    static const QRegularExpression kGrid(
        QStringLiteral("^(\\d+) (Horizontal|Vertical|Diagonal A|Diagonal B)$"));
    if (const QRegularExpressionMatch m = kGrid.match(QString::fromLatin1(name)); m.hasMatch()) {
        const QByteArray source = "%1 " + m.captured(2).toLatin1();
        return QCoreApplication::translate(kContext, source.constData()).arg(m.captured(1));
    }
    const QString translated = QCoreApplication::translate(kContext, name.c_str());
    // Without a translation the text comes back as read in UTF-8; the engine's
    // bytes are code page 1252.
    return translated == QString::fromUtf8(name.c_str()) ? fromCore(name) : translated;
}

std::span<const char* const> categoryTextSources() {
    return kSources;
}

}  // namespace sorvanta::gui
