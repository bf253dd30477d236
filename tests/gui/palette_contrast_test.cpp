// The coloured views under a light, a dark and a high-contrast palette: every
// text reads on its cell (a contrast of at least 4.5:1), and under a dark
// palette no view keeps a light page.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableWidget>
#include <functional>

#include "core/filters/filter_list.h"
#include "gui/chart/chart_view.h"
#include "gui/filters/filters_window_parts.h"
#include "gui/history/results_import_dialog.h"
#include "gui/stats/stat_window.h"
#include "gui/ui/child_windows.h"
#include "gui/ui/palette_colours.h"
#include "gui_test_support.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

// A dark palette with light text. The shades for edges come from the window colour: its brightness
// of 59 goes to about 88 with lighter(150) and to about 49 with darker(120).
QPalette darkPalette() {
    QPalette p;
    const QColor window(0x35, 0x37, 0x3B), base(0x24, 0x26, 0x29), text(0xE8, 0xE8, 0xE8);
    // Only the first entry names std::pair; the list takes its element type from it, and the
    // entries in plain braces follow. setColor without a group sets the role for active, inactive
    // and disabled widgets alike.
    for (auto [role, colour] : {std::pair{QPalette::Window, window},
                                {QPalette::WindowText, text},
                                {QPalette::Base, base},
                                {QPalette::AlternateBase, window},
                                {QPalette::Text, text},
                                {QPalette::Button, window},
                                {QPalette::ButtonText, text},
                                {QPalette::Link, QColor(0x6C, 0xB4, 0xFF)},
                                {QPalette::Highlight, QColor(0x2F, 0x6F, 0xD0)},
                                {QPalette::HighlightedText, QColor(Qt::white)},
                                {QPalette::Light, window.lighter(150)},
                                {QPalette::Midlight, window.lighter(125)},
                                {QPalette::Mid, window.darker(120)},
                                {QPalette::Dark, window.darker(160)},
                                {QPalette::Shadow, QColor(Qt::black)}})
        p.setColor(role, colour);
    return p;
}

// Pure black and white with strong accents. lighter() multiplies the brightness and would leave
// black as it is, so the edge colours are given outright.
QPalette highContrastPalette() {
    QPalette p;
    for (auto [role, colour] : {std::pair{QPalette::Window, QColor(Qt::black)},
                                {QPalette::WindowText, QColor(Qt::white)},
                                {QPalette::Base, QColor(Qt::black)},
                                {QPalette::AlternateBase, QColor(Qt::black)},
                                {QPalette::Text, QColor(Qt::white)},
                                {QPalette::Button, QColor(Qt::black)},
                                {QPalette::ButtonText, QColor(Qt::white)},
                                {QPalette::Link, QColor(Qt::yellow)},
                                {QPalette::Highlight, QColor(Qt::cyan)},
                                {QPalette::HighlightedText, QColor(Qt::black)},
                                {QPalette::Light, QColor(Qt::white)},
                                {QPalette::Midlight, QColor(0x80, 0x80, 0x80)},
                                {QPalette::Mid, QColor(0x80, 0x80, 0x80)},
                                {QPalette::Dark, QColor(0x80, 0x80, 0x80)},
                                {QPalette::Shadow, QColor(Qt::white)}})
        p.setColor(role, colour);
    return p;
}

// The most common colour of `area` in `image`: the cell behind the text.
QColor dominant(const QImage& image, const QRect& area) {
    // Counts every pixel of the area, which must lie inside the image. An empty area leaves the
    // table empty and yields black; inkContrast then stays at 1 and the caller's check fails.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgb(best);
}

// The contrast of the strongest ink in `area` against its dominant colour (the
// centre of a glyph's stroke carries the text colour itself).
double inkContrast(const QImage& image, const QRect& area, QColor* background = nullptr) {
    const QColor bg = dominant(image, area);
    if (background) *background = bg;
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrastRatio(QColor::fromRgb(image.pixel(x, y)), bg));
    return best;
}

// Solves the contrast formula for the luminance. Black has luminance 0, so the ratio is (L + 0.05)
// / 0.05. White has ratio 21 and gives 1.05 - 0.05 = 1; the limit of 0.2 used below matches a
// ratio of 5.
double luminanceOf(const QColor& c) {
    return contrastRatio(c, Qt::black) * 0.05 - 0.05;
}

}  // namespace

class PaletteContrastTest : public QObject {
    Q_OBJECT

    QPalette original_;

    // The rows shared by the tests. It stands outside the private slots, so Qt Test doesn't run it
    // by itself; each _data slot calls it, and each test then runs once per palette.
    void palettes_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << QApplication::style()->standardPalette() << false;
        QTest::newRow("dark") << darkPalette() << true;
        // Counted as dark, so its backgrounds must pass the luminance limit as well.
        QTest::newRow("high contrast") << highContrastPalette() << true;
    }

private slots:
    void initTestCase() {
        // One fixed style makes the result independent of the desktop's own. It is set before the
        // palette is saved and before the light row asks the style for its standard palette.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        original_ = QApplication::palette();
    }
    // Runs after each row, also after a failed one, so no palette reaches the next test.
    void cleanup() { QApplication::setPalette(original_); }

    void filterRowsReadOnEveryShade_data() { palettes_data(); }
    void filterRowsReadOnEveryShade() {
        QFETCH(QPalette, palette);
        QFETCH(bool, dark);
        QApplication::setPalette(palette);
        QStandardItemModel model;
        // The order gives the row number in a failure message: row 0 is Window and row 4 is Red.
        for (EntryShade shade : {EntryShade::Window, EntryShade::Blue, EntryShade::Green,
                                 EntryShade::Pink, EntryShade::Red}) {
            auto* item = new QStandardItem(QStringLiteral("Width of Line\t41 - 48"));
            item->setData(static_cast<int>(shade), kShadeRole);
            // The model takes ownership of the item.
            model.appendRow(item);
        }
        FilterListDelegate delegate;
        QWidget host;
        for (int row = 0; row < model.rowCount(); ++row) {
            QImage image(320, 24, QImage::Format_RGB32);
            // A colour no row should show. If the delegate painted nothing, the ratio would stay
            // at 1; if it left most of the cell bare, magenta would count as the background, and
            // its luminance of about 0.28 fails the dark check.
            image.fill(Qt::magenta);
            QPainter p(&image);
            QStyleOptionViewItem option;
            // Fills the option from a plain widget, then palette, area and state are replaced. The
            // state is enabled only, without selection or focus, so the row's own shade is what
            // gets measured.
            option.initFrom(&host);
            option.palette = palette;
            option.rect = image.rect();
            option.state = QStyle::State_Enabled;
            delegate.paint(&p, option, model.index(row, 0));
            // The painter has to finish before the pixels are read.
            p.end();
            QColor bg;
            // The two lowest pixel lines are left out of the measurement.
            const double ratio = inkContrast(image, image.rect().adjusted(0, 0, 0, -2), &bg);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(ratio)));
            if (dark) QVERIFY2(luminanceOf(bg) < 0.2, qPrintable(bg.name()));
        }
    }

    void statisticsPagesAndChartRead_data() { palettes_data(); }
    void statisticsPagesAndChartRead() {
        QFETCH(QPalette, palette);
        QFETCH(bool, dark);
        QApplication::setPalette(palette);
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 20);
        Program program;
        QVERIFY(program.startOn(data, "uk659"));
        for (int child : {kGroupStatsChild, kNumberStatsChild, kDrawsStatsChild}) {
            CKelStat* stat = program.frame().statWindow(child);
            QVERIFY(stat);
            // A fixed size, so that the area measured below lies inside the picture.
            stat->resize(520, 360);
            const QImage image = stat->grab().toImage();
            // Measures the page below the header only. It starts 2 pixels under the header, leaves
            // 20 pixels free on the right and ends 22 above the lower edge, so the header and the
            // borders don't count as ink.
            const QRect page(0, stat->headerHeight() + 2, 500,
                             image.height() - stat->headerHeight() - 24);
            QColor bg;
            const double ratio = inkContrast(image, page, &bg);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(child).arg(ratio)));
            if (dark) QVERIFY2(luminanceOf(bg) < 0.2, qPrintable(bg.name()));
        }
        // The chart has been given no data here; what it draws in that state must be readable as
        // well.
        ChartView chart;
        chart.resize(420, 240);
        const QImage image = chart.grab().toImage();
        QColor bg;
        // Leaves out 8 pixels on each side, so a frame can't stand in for the text.
        const double ratio = inkContrast(image, image.rect().adjusted(8, 8, -8, -8), &bg);
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        if (dark) QVERIFY2(luminanceOf(bg) < 0.2, qPrintable(bg.name()));
    }

    void importPreviewCellsRead_data() { palettes_data(); }
    void importPreviewCellsRead() {
        QFETCH(QPalette, palette);
        QFETCH(bool, dark);
        QApplication::setPalette(palette);
        DataFolder data;
        data.add("uk649", "UK Lotto", 49, 6, 1, 0);
        Program program;
        QVERIFY(program.startOn(data, "uk649"));
        // Beside the data folder, not in it, so the program doesn't find the file among its own
        // data.
        const QString path = data.path() + QStringLiteral("/../preview.csv");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The rows bring different kinds of cells into the preview: a bonus ball in brackets,
            // extra columns for jackpot and notes, and in the second row a 52, which is too high
            // for a lottery of 49 numbers.
            f.write(
                "Draw,Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Jackpot,Notes\n"
                "2,04/05/2024,1,12,19,27,33,41,(2),0,x\n"
                "1,27/04/2024,5,11,22,30,38,52,(9),0,y\n");
        }
        CKelResultsImport dialog(program.ws(), path, [] { return QString(); });
        QVERIFY(dialog.plan());
        auto* table = child<QTableWidget>(&dialog, "previewTable");
        // An empty table would let the loops below pass without checking a cell.
        QVERIFY(table->rowCount() >= 2);
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem* item = table->item(r, c);
                QVERIFY(item);
                // The colours are read from the items, not from a picture, so each cell must carry
                // both of its own.
                const QColor bg = item->background().color();
                const QColor fg = item->foreground().color();
                const QString where = QStringLiteral("row %1 column %2: %3 on %4")
                                          .arg(r)
                                          .arg(c)
                                          .arg(fg.name(), bg.name());
                // An item without a foreground returns an empty brush whose colour reads as black,
                // although the view would draw with the palette's text colour. The ratio below
                // would then be worked out for the wrong ink.
                QVERIFY2(item->foreground().style() != Qt::NoBrush, qPrintable(where));
                QVERIFY2(contrastRatio(fg, bg) >= 4.5, qPrintable(where));
                if (dark) QVERIFY2(luminanceOf(bg) < 0.2, qPrintable(where));
            }
    }
};

QTEST_MAIN(PaletteContrastTest)
#include "palette_contrast_test.moc"
