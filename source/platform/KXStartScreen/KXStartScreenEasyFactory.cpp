/*
 * Builds the start page from plain widgets and connects its buttons to the shared controller,
 * which passes each request on as a signal. The product buttons and the video help button are
 * settled once, when the page is built. The group of recent projects is filled at the same time
 * and again at each widgetRefreshed of the controller, so a new project list needs no new page.
 */
#include "KXStartScreenEasyFactory.h"

#include "KXArticleCatalogue.h"
#include "KXProductCheckerRegistry.h"
#include "KXStartScreenEasyController.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Products offered on the start page: designed products, not prints.
bool isDesignedProduct(const KXArticle& article)
{
    // One common bit is enough: a class of 0x2 passes, a class of 0x20 alone does not.
    return article.articleClass().intersects(KXArticleClass(0x1 | 0x2 | 0x4 | 0x8 | 0x10));
}
}

// The page belongs to the given parent; without one the caller has to delete it.
QWidget* KXStartScreenEasyFactory::createStartScreenWidget(QWidget* parent)
{
    KXStartScreenControllerAbstract* controller = startScreenController();
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("EasyStartScreen"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(48, 32, 48, 32);
    auto* heading = new QLabel(QObject::tr("<h1>Willkommen!</h1><p>Was möchten Sie gestalten?</p>"), page);
    layout->addWidget(heading);

    auto* products = new QGroupBox(QObject::tr("Neues Produkt"), page);
    auto* grid = new QGridLayout(products);
    int index = 0;
    for (const KXArticle& article : KXArticleCatalogue::instance()->articles()) {
        // Skipped articles do not advance the index, so the grid has no gaps.
        if (!isDesignedProduct(article) || !KXProductCheckerRegistry::instance()->isProductAvailable(article))
            continue;
        auto* button = new QPushButton(QStringLiteral("%1\n%2").arg(article.editorName(), article.price().fullText(true)),
                                       products);
        button->setObjectName(QStringLiteral("newProduct_%1").arg(article.articleId()));
        button->setMinimumHeight(56);
        // The article is captured by value, because the click comes long after the loop variable
        // is gone. The ready-made projects are looked up at the click, so the folder's content at
        // that moment decides.
        QObject::connect(button, &QPushButton::clicked, controller, [controller, article] {
            if (KXStartScreenControllerAbstract::hasReadyMadeProjects(article)) {
                // The order text name goes along to tell whose projects are wanted; the general
                // open button sends an empty list instead.
                emit controller->pleaseLoadProjectFile({article.orderTxtName()});
                return;
            }
            KXEditorStartParameter parameter;
            parameter.setSelectedArticle(article);
            emit controller->pleaseGotoEditorMode(parameter);
        });
        // Three buttons to a row: index 4 lands in row 1, column 1.
        grid->addWidget(button, index / 3, index % 3);
        ++index;
    }
    layout->addWidget(products);

    auto* more = new QHBoxLayout();
    const struct { const char* text; const char* name; } buttons[] = {
        {"Projekt öffnen", "openProject"}, {"Fotoabzüge bestellen", "gotoFotoMode"}, {"Preisliste", "priceList"},
        {"Hilfe", "help"}, {"Einstellungen", "preferences"},
    };
    // The name serves both as object name and as the key the click handler compares. A new entry
    // needs its own branch there, or its button opens the preferences.
    for (const auto& spec : buttons) {
        auto* button = new QPushButton(QObject::tr(spec.text), page);
        button->setObjectName(QString::fromLatin1(spec.name));
        more->addWidget(button);
        const QString name = QString::fromLatin1(spec.name);
        QObject::connect(button, &QPushButton::clicked, controller, [controller, name] {
            if (name == QLatin1String("openProject"))
                emit controller->pleaseLoadProjectFile({});
            else if (name == QLatin1String("gotoFotoMode"))
                emit controller->pleaseGotoFotoMode(KXFotoModeStartParameter());
            else if (name == QLatin1String("priceList"))
                emit controller->pleaseOpenPriceList();
            else if (name == QLatin1String("help"))
                emit controller->pleaseShowHelp();
            else
                emit controller->pleaseOpenPreferences(0, false);
        });
    }
    if (controller->videoHelpUrl().isValid()) {
        auto* videoHelp = new QPushButton(QObject::tr("Videohilfe"), page);
        videoHelp->setObjectName(QStringLiteral("videoHelp"));
        more->addWidget(videoHelp);
        QObject::connect(videoHelp, &QPushButton::clicked, controller, &KXStartScreenControllerAbstract::openVideoHelp);
    }
    // The row was made without a parent; addLayout hands it over to the page's layout.
    layout->addLayout(more);

    // The recent projects, built anew whenever the program hands a new list.
    auto* recent = new QGroupBox(QObject::tr("Zuletzt geöffnete Projekte"), page);
    recent->setObjectName(QStringLiteral("recentProjects"));
    auto* recentLayout = new QVBoxLayout(recent);
    // The pointers are captured by value because this lambda is kept by the connection below and
    // runs after the function has returned.
    const auto fillRecent = [controller, recent, recentLayout] {
        // findChildren returns a list of its own, so deleting buttons does not disturb the loop. A
        // deleted button also leaves the layout, so the new ones do not pile up under the old.
        for (QPushButton* old : recent->findChildren<QPushButton*>())
            delete old;
        const QList<KXStartScreenRecentProject> projects = controller->recentProjects();
        for (const KXStartScreenRecentProject& project : projects) {
            auto* button = new QPushButton(project.name, recent);
            button->setToolTip(project.path);
            recentLayout->addWidget(button);
            const QString path = project.path;
            QObject::connect(button, &QPushButton::clicked, controller,
                             [controller, path] { emit controller->pleaseOpenRecentProject(path); });
        }
        // Without projects the whole group is hidden, title included.
        recent->setVisible(!projects.isEmpty());
    };
    // The first fill is done by hand, since the signal comes only with a later refresh.
    fillRecent();
    // The group is the context object, so the connection ends with it. The shared controller does
    // not belong to the page, and without this a refresh after the page is gone would use deleted
    // widgets.
    QObject::connect(controller, &KXStartScreenControllerAbstract::widgetRefreshed, recent, fillRecent);
    layout->addWidget(recent);
    layout->addStretch(1);
    return page;
}

KXStartScreenControllerAbstract* KXStartScreenEasyFactory::startScreenController()
{
    return KXStartScreenEasyController::instance();
}
