#pragma once

#include "KXProductChecker.h"
#include "KXSingleton.h"
#include "KXStartScreenControllerAbstract.h"

#include <QUrl>

class QTextBrowser;

// The HTML start page's controller. The page is rich text whose links are
// start-page actions ("tav-start:editor?article=1001", a calendar with
// "&assistant=1" so that it begins with the design selection, "tav-start:open",
// "tav-start:fotos", "tav-start:pricelist", "tav-start:help",
// "tav-start:preferences", "tav-start:videohelp", "tav-start:recent?index=0" for the first of the
// recent projects); other links open in the system browser. It is
// also the product checker of the start page: every catalogue product with
// a price is offered.
class KXStartScreenHtmlController : public KXStartScreenControllerAbstract,
                                    public KXProductChecker,
                                    public KXSingleton<KXStartScreenHtmlController>
{
    Q_OBJECT
    friend class KXSingleton<KXStartScreenHtmlController>;

public:
    void startAction(const QUrl& url);
    void raiseWelcomePage();
    void setFocusToWebEngine();
    QList<QUrl> startedActions() const { return myActions; }
    bool isProductAvailable(const KXArticle& article) const override;
    // The products the page lists, by article id.
    QStringList visibleArticleClassesOrProductTypes(QWidget* page) const override;
    void setBrowser(QTextBrowser* browser) { myBrowser = browser; }
    QString pageHtml() const;

public slots:
    void refreshWidget() override;

signals:
    void actionStarted(const QUrl& url);
    void welcomePageRaised();
    void focusRequested();

private:
    KXStartScreenHtmlController() { setObjectName(QStringLiteral("KXStartScreenHtmlController")); }
    QList<QUrl> myActions;
    QTextBrowser* myBrowser = nullptr;
};
