/*
 * Writes the start page as HTML and turns its links back into signals to the program. pageHtml and
 * startAction share one link format, the scheme tav-start with the action as path and its
 * arguments as query, so a change on one side needs the same on the other. The product table and
 * the list of visible ids use one common filter and therefore agree. A refresh writes the page
 * anew into the browser, if there is one.
 */
#include "KXStartScreenHtmlController.h"

#include "KXArticleCatalogue.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QUrlQuery>

// Each URL is recorded and announced by actionStarted before it is examined, so links that lead to
// no action are reported too.
void KXStartScreenHtmlController::startAction(const QUrl& url)
{
    myActions << url;
    emit actionStarted(url);
    // Foreign links end here: http and https go to the system browser, other schemes cause no
    // further signal.
    if (url.scheme() != QLatin1String("tav-start")) {
        if (url.scheme().startsWith(QLatin1String("http")))
            emit pleaseOpenExternalUrlInSystemBrowser(url);
        return;
    }
    const QString action = url.path();
    bool valid = false;
    if (action == QLatin1String("editor")) {
        // A missing or unreadable number becomes 0 through toInt; the validity check below then
        // decides about the article.
        const KXArticle article =
            KXArticle::createFromArticleId(QUrlQuery(url).queryItemValue(QStringLiteral("article")).toInt());
        if (!article.isValid())
            return;
        // Ready-made projects come first: for such an article the assistant argument of the link
        // has no effect.
        if (hasReadyMadeProjects(article)) {
            emit pleaseLoadProjectFile({article.orderTxtName()});
            return;
        }
        KXEditorStartParameter parameter;
        parameter.setSelectedArticle(article);
        parameter.setUseAssistant(QUrlQuery(url).queryItemValue(QStringLiteral("assistant")) == QLatin1String("1"));
        emit pleaseGotoEditorMode(parameter);
    } else if (action == QLatin1String("open")) {
        emit pleaseLoadProjectFile({});
    } else if (action == QLatin1String("recent")) {
        // Only a project the page offers: a link cannot name any file.
        const int index = QUrlQuery(url).queryItemValue(QStringLiteral("index")).toInt(&valid);
        // The valid flag matters because toInt gives 0 for unreadable text, which would open the
        // first project. With two projects, 0 and 1 are accepted and 2 is ignored.
        if (valid && index >= 0 && index < recentProjects().size())
            emit pleaseOpenRecentProject(recentProjects().at(index).path);
    } else if (action == QLatin1String("fotos")) {
        emit pleaseGotoFotoMode(KXFotoModeStartParameter());
    } else if (action == QLatin1String("pricelist")) {
        emit pleaseOpenPriceList();
    } else if (action == QLatin1String("help")) {
        emit pleaseShowHelp();
    } else if (action == QLatin1String("preferences")) {
        emit pleaseOpenPreferences(0, false);
    } else if (action == QLatin1String("videohelp")) {
        openVideoHelp();
    } else if (action == QLatin1String("home")) {
        emit pleaseRaiseStartScreen();
    }
}

// Scrolls only when a browser is set, but sends the signal in either case.
void KXStartScreenHtmlController::raiseWelcomePage()
{
    // The products stand at the page's top.
    if (myBrowser)
        myBrowser->verticalScrollBar()->setValue(0);
    emit welcomePageRaised();
}

void KXStartScreenHtmlController::setFocusToWebEngine()
{
    if (myBrowser)
        myBrowser->setFocus(Qt::OtherFocusReason);
    emit focusRequested();
}

// On this page an article counts as available as soon as it has a price.
bool KXStartScreenHtmlController::isProductAvailable(const KXArticle& article) const
{
    return article.price().hasPrice();
}

namespace {
const qint64 CALENDARS = 0x2;

// Takes the controller so that the price check stays in its isProductAvailable.
bool isListedOnPage(const KXStartScreenHtmlController* controller, const KXArticle& article)
{
    return article.articleClass().intersects(KXArticleClass(0x1 | 0x2 | 0x4 | 0x8 | 0x10)) &&
           controller->isProductAvailable(article);
}
} // namespace

// Gives single article ids such as "#1001" and no classes, in the order of the catalogue.
QStringList KXStartScreenHtmlController::visibleArticleClassesOrProductTypes(QWidget*) const
{
    QStringList ids;
    for (const KXArticle& article : KXArticleCatalogue::instance()->articles()) {
        if (isListedOnPage(this, article))
            ids << QStringLiteral("#%1").arg(article.articleId());
    }
    return ids;
}

QString KXStartScreenHtmlController::pageHtml() const
{
    QString products;
    for (const KXArticle& article : KXArticleCatalogue::instance()->articles()) {
        if (!isListedOnPage(this, article))
            continue;
        // A new calendar begins with the choice of its design.
        const QString assistant = article.hasArticleClass(KXArticleClass(CALENDARS)) ? QStringLiteral("&assistant=1")
                                                                                      : QString();
        // A calendar with id 1001 gets "tav-start:editor?article=1001&assistant=1". The first arg
        // call fills %1, the second fills the other three in one pass, so a percent sign in a
        // product name is not taken for a place marker.
        products += QStringLiteral("<tr><td><a href=\"tav-start:editor?article=%1%4\"><b>%2</b></a></td><td>%3</td></tr>")
                        .arg(article.articleId())
                        .arg(article.editorName().toHtmlEscaped(), article.price().fullText(true), assistant);
    }
    QString recent;
    const QList<KXStartScreenRecentProject> projects = recentProjects();
    // The link carries only the position in the list, which startAction looks up again. This fits
    // because setRecentProjects calls refreshWidget on each change, and so the links are numbered
    // anew.
    for (int index = 0; index < projects.size(); ++index)
        recent += QStringLiteral("<li><a href=\"tav-start:recent?index=%1\">%2</a></li>")
                      .arg(index)
                      .arg(projects.at(index).name.toHtmlEscaped());
    if (!recent.isEmpty())
        recent = tr("<h3>Zuletzt geöffnete Projekte</h3>") + QStringLiteral("<ul>%1</ul>").arg(recent);
    const QString videoHelp =
        videoHelpUrl().isValid() ? tr("<a href=\"tav-start:videohelp\">Videohilfe</a> &nbsp; ") : QString();
    // All three parts go into one arg call, so marks like %2 inside a product name stay untouched.
    // The numbers follow the argument order, not the place in the text, where %3 stands before %2.
    return tr("<h1>Willkommen!</h1><p>Was möchten Sie heute gestalten?</p>"
              "<table cellpadding=\"6\">%1</table>"
              "<p><a href=\"tav-start:open\">Projekt öffnen</a> &nbsp; "
              "<a href=\"tav-start:fotos\">Fotoabzüge bestellen</a> &nbsp; "
              "<a href=\"tav-start:pricelist\">Preisliste</a> &nbsp; "
              "<a href=\"tav-start:help\">Hilfe</a> &nbsp; %3"
              "<a href=\"tav-start:preferences\">Einstellungen</a></p>%2")
        .arg(products, recent, videoHelp);
}

// The page is replaced before the base class sends widgetRefreshed, so receivers already find the
// new content.
void KXStartScreenHtmlController::refreshWidget()
{
    if (myBrowser)
        myBrowser->setHtml(pageHtml());
    KXStartScreenControllerAbstract::refreshWidget();
}
