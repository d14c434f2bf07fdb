#include "KXWebView.h"

#include <QCoreApplication>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

class KXWebPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool certificateError(const QWebEngineCertificateError& error) override
    {
        return KXWebView::acceptsUntrustedCertificate(error.url());
    }
};

// One profile for every view of the run, kept in memory only.
QWebEngineProfile* sharedProfile()
{
    static QWebEngineProfile* profile = [] {
        auto* created = new QWebEngineProfile(qApp);
        created->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        created->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        return created;
    }();
    return profile;
}

} // namespace

KXWebView* KXWebView::createWebView(QWidget* parent)
{
    auto* view = new QWebEngineView(parent);
    view->setPage(new KXWebPage(sharedProfile(), view));
    return new KXWebView(view);
}

KXWebView::KXWebView(QWebEngineView* view) : QObject(view), myView(view)
{
    connect(view, &QWebEngineView::loadStarted, this, &KXWebView::loadStarted);
    connect(view, &QWebEngineView::loadFinished, this, &KXWebView::loadFinished);
    connect(view, &QWebEngineView::urlChanged, this, &KXWebView::urlChanged);
}

QWidget* KXWebView::widget() const
{
    return myView;
}

QWebEnginePage* KXWebView::page() const
{
    return myView->page();
}

void KXWebView::load(const QUrl& url)
{
    myView->load(url);
}

void KXWebView::setHtml(const QString& html, const QUrl& baseUrl)
{
    myView->setHtml(html, baseUrl);
}

void KXWebView::reload()
{
    myView->reload();
}

QUrl KXWebView::url() const
{
    return myView->url();
}

bool KXWebView::acceptsUntrustedCertificate(const QUrl& url)
{
    return qEnvironmentVariable("TAV_TEST_ACCEPT_LOOPBACK_CERT") == QLatin1String("1") &&
           url.host() == QLatin1String("127.0.0.1");
}
