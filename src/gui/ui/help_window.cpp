#include "gui/ui/help_window.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdlib>

#include "gui/app/app_translations.h"
#include "gui/ui/artwork.h"

static void initHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace sorvanta::gui {
namespace {

QStringList resourceLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (!t.isEmpty() && !t.startsWith(QLatin1Char('#'))) lines << t;
    }
    return lines;
}

// The resource of help file `name` in the program's language, else the English one.
QString helpFile(const QString& name) {
    const QString language = QString::fromStdString(installedLanguage());
    if (!language.isEmpty()) {
        const QString translated = QStringLiteral(":/help/%1/%2").arg(language, name);
        if (QFile::exists(translated)) return translated;
    }
    return QStringLiteral(":/help/") + name;
}

// "history.html#transfer" -> "qrc:/help/de/history.html#transfer" (or the English page).
QString pageUrl(const QString& page) {
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? page : page.left(hash);
    const QString anchor = hash < 0 ? QString() : page.mid(hash);
    return QStringLiteral("qrc") + helpFile(file) + anchor;
}

// `a` moved `share` per cent of the way to `b`.
QColor mixed(const QColor& a, const QColor& b, int share) {
    auto part = [share](int x, int y) { return x + (y - x) * share / 100; };
    return QColor(part(a.red(), b.red()), part(a.green(), b.green()), part(a.blue(), b.blue()));
}

// `wanted` when it stands out from `background`, else `fallback`.
QColor readable(const QColor& wanted, const QColor& background, const QColor& fallback) {
    return std::abs(wanted.lightness() - background.lightness()) >= 90 ? wanted : fallback;
}

}  // namespace

QString helpColourStyleSheet(const QPalette& palette) {
    // help.css gives the pages' layout and their colours on a light page; these
    // rules come after it and take the colours from the palette, so that a page
    // stays readable under a dark one.
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor heading = readable(palette.color(QPalette::Link), base, text);
    const auto css = [](const QColor& c) { return c.name(); };
    return QStringLiteral(
               "body { color: %1; background-color: %2; }\n"
               "h1, h2 { color: %3; }\n"
               "h3, .menu { color: %1; }\n"
               ".note { background-color: %4; border-color: %5; }\n"
               "table.keys td, table.keys th { border-color: %5; }\n"
               "table.keys th { background-color: %6; }\n"
               "a { color: %3; }\n"
               ".see { color: %7; }\n")
        .arg(css(text), css(base), css(heading),
             css(mixed(base, palette.color(QPalette::Highlight), 14)), css(mixed(base, text, 35)),
             css(mixed(base, palette.color(QPalette::Highlight), 22)), css(mixed(text, base, 30)));
}

namespace {}  // namespace

QString HelpWindow::pageOfContext(int context) {
    static const bool registered = (initHelpResources(), true);
    (void)registered;
    // contexts.txt: "<number> <page>"
    for (const QString& line : resourceLines(QStringLiteral(":/help/contexts.txt"))) {
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 2 && parts[0].toInt() == context) return parts[1];
    }
    return {};
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    pageOfContext(0);  // registers the compiled-in pages
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Sorvanta Help"));
    setWindowIcon(applicationIcon());
    // 900 x 640, or less on a small screen or at a large scale.
    QSize size(900, 640);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setSearchPaths({QStringLiteral(":/help")});
    // Links are followed here: a page of another language's folder links to
    // its neighbours by name, which may be there in English only.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (!link.scheme().isEmpty() && link.scheme() != QLatin1String("qrc")) {
            QDesktopServices::openUrl(link);
            return;
        }
        const QString file = link.path().section(QLatin1Char('/'), -1);
        if (file.isEmpty()) {
            browser_->scrollToAnchor(link.fragment());
            return;
        }
        open(link.hasFragment() ? file + QLatin1Char('#') + link.fragment() : file);
    });
    applyPaletteColours();

    contents_ = new QTreeWidget(this);
    contents_->setObjectName(QStringLiteral("helpContents"));
    contents_->setHeaderHidden(true);
    // toc.txt: "<depth>|<title>|<page>"
    QList<QTreeWidgetItem*> parents;
    for (const QString& line : resourceLines(helpFile(QStringLiteral("toc.txt")))) {
        const QStringList parts = line.split(QLatin1Char('|'));
        if (parts.size() != 3) continue;
        const int depth = parts[0].toInt();
        auto* item = depth == 0 || parents.isEmpty()
                         ? new QTreeWidgetItem(contents_)
                         : new QTreeWidgetItem(parents.value(depth - 1, parents.last()));
        item->setText(0, parts[1]);
        item->setData(0, Qt::UserRole, parts[2]);
        while (parents.size() > depth) parents.removeLast();
        parents << item;
    }
    contents_->expandAll();
    connect(contents_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { open(item->data(0, Qt::UserRole).toString()); });
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { open(item->data(0, Qt::UserRole).toString()); });

    auto* indexPage = new QWidget(this);
    indexSearch_ = new QLineEdit(indexPage);
    indexSearch_->setObjectName(QStringLiteral("helpIndexSearch"));
    indexSearch_->setPlaceholderText(tr("Type a keyword"));
    index_ = new QListWidget(indexPage);
    index_->setObjectName(QStringLiteral("helpIndex"));
    // keywords.txt: "<keyword>|<page>"
    for (const QString& line : resourceLines(helpFile(QStringLiteral("keywords.txt")))) {
        const QStringList parts = line.split(QLatin1Char('|'));
        if (parts.size() != 2) continue;
        auto* item = new QListWidgetItem(parts[0], index_);
        item->setData(Qt::UserRole, parts[1]);
    }
    index_->sortItems();
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(indexSearch_);
    indexLayout->addWidget(index_);
    connect(indexSearch_, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    connect(indexSearch_, &QLineEdit::returnPressed, this, [this] {
        for (int i = 0; i < index_->count(); ++i)
            if (!index_->item(i)->isHidden()) {
                open(index_->item(i)->data(Qt::UserRole).toString());
                return;
            }
    });
    connect(index_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { open(item->data(Qt::UserRole).toString()); });
    connect(index_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { open(item->data(Qt::UserRole).toString()); });

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("helpTabs"));
    tabs_->addTab(contents_, tr("Contents"));
    tabs_->addTab(indexPage, tr("Index"));

    auto* bar = new QToolBar(this);
    bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"), browser_,
                   &QTextBrowser::backward);
    bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"), browser_,
                   &QTextBrowser::forward);
    bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Contents"), this,
                   [this] { open(QStringLiteral("index.html")); });

    auto* split = new QSplitter(this);
    split->addWidget(tabs_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    split->setSizes({240, 660});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(split);
}

void HelpWindow::applyPaletteColours() {
    QString sheet;
    QFile css(QStringLiteral(":/help/help.css"));
    if (css.open(QIODevice::ReadOnly)) sheet = QString::fromUtf8(css.readAll());
    browser_->document()->setDefaultStyleSheet(sheet + helpColourStyleSheet(palette()));
}

void HelpWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyPaletteColours();
        if (!browser_->source().isEmpty()) browser_->reload();
    }
}

void HelpWindow::open(const QString& page) {
    if (page.isEmpty()) return;
    browser_->setSource(QUrl(pageUrl(page)));
    show();
    raise();
    activateWindow();
}

void HelpWindow::filterIndex(const QString& text) {
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < index_->count(); ++i) {
        QListWidgetItem* item = index_->item(i);
        const bool match = item->text().startsWith(text, Qt::CaseInsensitive) ||
                           item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!match);
        if (match && !first) first = item;
    }
    if (first) index_->setCurrentItem(first);
}

void HelpWindow::showContents() {
    tabs_->setCurrentIndex(0);
    open(QStringLiteral("index.html"));
}

void HelpWindow::showIndex() {
    tabs_->setCurrentIndex(1);
    if (browser_->source().isEmpty()) open(QStringLiteral("index.html"));
    show();
    indexSearch_->setFocus();
}

void HelpWindow::showTopic(int context) {
    const QString page = pageOfContext(context);
    open(page.isEmpty() ? QStringLiteral("index.html") : page);
}

QString HelpWindow::currentPage() const {
    const QString path = browser_->source().path();
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace sorvanta::gui
