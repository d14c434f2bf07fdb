/*
 * Carries out the page calls of a web view on a QWebEngineView. The exported factory makes a
 * backend, whose constructor gives its view a page on the one profile that all views share. The
 * caller's certificate policy travels from the factory into that page, which asks it on each
 * certificate error. Load events go straight from the view to the receiver's callbacks, while
 * script values and the end of printing arrive later through callbacks.
 */
#include "KXWebEngineViewBackend.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <type_traits>

namespace {

class KXWebPage : public QWebEnginePage
{
public:
    KXWebPage(QWebEngineProfile* profile, QObject* parent, KXWebViewBackend::CertificatePolicy policy)
        : QWebEnginePage(profile, parent), myPolicy(policy)
    {
    }

protected:
    bool certificateError(const QWebEngineCertificateError& error) override
    {
        // A null policy refuses the certificate, since false tells the engine to reject it.
        return myPolicy && myPolicy(error.url());
    }

private:
    KXWebViewBackend::CertificatePolicy myPolicy;
};

// One profile for every view of the run, kept in memory only.
QWebEngineProfile* sharedProfile()
{
    // Made on the first call and owned by the application, which therefore has to exist before the
    // first view. A profile must outlive the pages that use it.
    static QWebEngineProfile* profile = [] {
        auto* created = new QWebEngineProfile(qApp);
        created->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        created->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        return created;
    }();
    return profile;
}

} // namespace

KXWebEngineViewBackend::KXWebEngineViewBackend(QWidget* parent, CertificatePolicy acceptsUntrustedCertificate)
    : myView(new QWebEngineView(parent))
{
    myView->setPage(new KXWebPage(sharedProfile(), myView, acceptsUntrustedCertificate));
}

QWidget* KXWebEngineViewBackend::widget() const
{
    return myView;
}

QWebEnginePage* KXWebEngineViewBackend::page() const
{
    return myView->page();
}

void KXWebEngineViewBackend::load(const QUrl& url)
{
    myView->load(url);
}

void KXWebEngineViewBackend::setHtml(const QString& html, const QUrl& baseUrl)
{
    myView->setHtml(html, baseUrl);
}

void KXWebEngineViewBackend::reload()
{
    myView->reload();
}

QUrl KXWebEngineViewBackend::url() const
{
    return myView->url();
}

void KXWebEngineViewBackend::runJavaScript(const QString& script, const std::function<void(const QVariant&)>& result)
{
    // The lambda holds its own copy of the callback, because this call returns before the script's
    // value is there. The callback must not be empty: calling an empty std::function throws.
    myView->page()->runJavaScript(script, [result](const QVariant& value) { result(value); });
}

void KXWebEngineViewBackend::forwardLoadSignals(QObject* receiver, const std::function<void()>& started,
                                                const std::function<void(bool)>& finished,
                                                const std::function<void(const QUrl&)>& urlChanged)
{
    // With the receiver as context, Qt drops these connections when it is destroyed, so no
    // callback runs on a dead object.
    QObject::connect(myView, &QWebEngineView::loadStarted, receiver, started);
    QObject::connect(myView, &QWebEngineView::loadFinished, receiver, finished);
    QObject::connect(myView, &QWebEngineView::urlChanged, receiver, urlChanged);
}

// C linkage keeps the name unmangled, so that a lookup by FACTORY_SYMBOL finds it.
extern "C" KXWebViewBackend* kxCreateWebViewBackend(QWidget* parent,
                                                    KXWebViewBackend::CertificatePolicy acceptsUntrustedCertificate)
{
    return new KXWebEngineViewBackend(parent, acceptsUntrustedCertificate);
}

// The loader casts the looked-up symbol to Factory, which would hide a changed signature; this
// check stops the build instead.
static_assert(std::is_same_v<decltype(&kxCreateWebViewBackend), KXWebViewBackend::Factory>,
              "the factory KXWebEngineModule looks up");

void KXWebEngineViewBackend::print()
{
    // The printer must outlive the page's asynchronous printing.
    auto* printer = new QPrinter(QPrinter::HighResolution);
    QPrintDialog dialog(printer, myView);
    if (dialog.exec() != QDialog::Accepted) {
        delete printer;
        return;
    }
    // The callback frees the printer whether or not the printing succeeded.
    myView->page()->print(printer, [printer](bool) { delete printer; });
}

void KXWebEngineViewBackend::printToPdf(const QString& path)
{
    if (!path.isEmpty())
        myView->page()->printToPdf(path);
}
