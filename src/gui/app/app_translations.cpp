#include "gui/app/app_translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <memory>

#include "core/base/translation.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta::gui {

namespace {

struct Installed {
    std::string language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
    static Installed i;
    return i;
}

void remove(std::unique_ptr<QTranslator>& t) {
    if (t) QCoreApplication::removeTranslator(t.get());
    t.reset();
}

}  // namespace

std::string programLanguage(const SettingsStore& settings) {
    const std::string choice = setting::kLanguage.get(settings, "");
    return chooseLanguage(choice, [](const char* name) { return std::getenv(name); });
}

bool installLanguage(const std::string& language) {
    Installed& now = installed();
    remove(now.program);
    remove(now.qt);
    installTranslations(nullptr);
    now.language = language;
    if (language.empty()) {
        QLocale::setDefault(QLocale::system());
        return true;
    }
    const QString code = QString::fromStdString(language);
    QLocale::setDefault(QLocale(code));

    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        now.qt = std::move(qt);
    }

    const std::string dir = QCoreApplication::applicationDirPath().toStdString();
    for (const std::string& folder : translationFolders(dir)) {
        QFile file(QString::fromStdString(folder) + QStringLiteral("/sorvanta_") + code +
                   QStringLiteral(".qm"));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
        std::optional<Translations> engine = Translations::fromQm(view);
        auto program = std::make_unique<QTranslator>();
        if (!engine || !program->load(file.fileName())) return false;
        QCoreApplication::installTranslator(program.get());
        now.program = std::move(program);
        installTranslations(std::make_unique<const Translations>(std::move(*engine)));
        return true;
    }
    return false;
}

std::string installedLanguage() {
    return installed().language;
}

QString localeCount(long long n) {
    if (installed().language.empty()) return QString::fromStdString(groupThousands(n));
    return QLocale().toString(static_cast<qlonglong>(n));
}

}  // namespace sorvanta::gui
