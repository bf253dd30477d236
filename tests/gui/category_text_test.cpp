// The filter categories' names on screen: every name the engine gives a
// category, a heading or a grid slot is one the translations hold, and is
// found again through the translation (the grid slots with their number).
#include "gui/filters/category_text.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include "core/filters/catalogue_data.h"
#include "core/filters/category.h"

using namespace sorvanta;
using namespace sorvanta::gui;

namespace {

// Translates the texts marked for the category names, as the translation
// files lupdate writes from them would: "<T>" before each.
class MarkedTextsTranslator : public QTranslator {
public:
    MarkedTextsTranslator() {
        for (const char* s : categoryTextSources()) sources_.insert(QByteArray(s));
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) != "FilterCategory" || !sources_.contains(QByteArray(source)))
            return {};
        return QStringLiteral("<T>") + QString::fromUtf8(source);
    }

private:
    QSet<QByteArray> sources_;
};

}  // namespace

class CategoryTextTest : public QObject {
    Q_OBJECT

private slots:
    void everyEngineNameIsTranslated() {
        MarkedTextsTranslator translator;
        QCoreApplication::installTranslator(&translator);
        std::vector<std::string> names;
        for (int c = 0; c < kCategoryCount; ++c)
            if (!fixedCategoryName(c).empty()) names.emplace_back(fixedCategoryName(c));
        for (CategoryHeading h : {CategoryHeading::Group, CategoryHeading::Number,
                                  CategoryHeading::Spacing, CategoryHeading::User})
            names.emplace_back(headingText(h));
        for (const LotteryCatalogueRecord& r : catalogueRecords())
            for (const GridSlot& slot : r.grid)
                if (!slot.name.empty()) names.emplace_back(slot.name);
        for (const std::string& name : names) {
            const QString shown = categoryText(name);
            QVERIFY2(shown.startsWith(QStringLiteral("<T>")), name.c_str());
            // The grid slots keep their number: "<T>%1 Horizontal" with 7 is "<T>7 Horizontal".
            QCOMPARE(shown.mid(3), QString::fromStdString(name));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    void withoutTranslationTheNameStays() {
        const struct {
            std::string name;
            QString shown;
        } cases[] = {
            {"Odd - Even", QStringLiteral("Odd - Even")},
            {"12 Vertical", QStringLiteral("12 Vertical")},
            // The engine's names are code page 1252 bytes.
            {"Gr\xF6\xDF"
             "e",
             QString::fromUtf8("Gr\xC3\xB6\xC3\x9F"
                               "e")},
        };
        for (const auto& c : cases) QCOMPARE(categoryText(c.name), c.shown);
    }
};

QTEST_MAIN(CategoryTextTest)
#include "category_text_test.moc"
