/*
 * Puts an object with Qt signals in front of the backend that does the page work. createWebView()
 * gets a backend from the module and wraps it; calls pass through to it, and its load events come
 * back as signals. The object is a child of the view widget, so deleting the widget also deletes
 * this object and its backend.
 */
#include "KXWebView.h"

#include "KXWebEngineModule.h"
#include "KXWebViewBackend.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

KXWebView* KXWebView::createWebView(QWidget* parent)
{
    KXWebViewBackend* backend = KXWebEngineModule::createBackend(parent, &KXWebView::acceptsUntrustedCertificate);
    return backend ? new KXWebView(backend) : nullptr;
}

KXWebView::KXWebView(KXWebViewBackend* backend) : QObject(backend->widget()), myBackend(backend)
{
    myBackend->forwardLoadSignals(
        this, [this] { emit loadStarted(); }, [this](bool ok) { emit loadFinished(ok); },
        [this](const QUrl& url) { emit urlChanged(url); });
    backend->widget()->installEventFilter(this);
}

bool KXWebView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched == widget())
        composeInAWindowThatHoldsOpenGL();
    return QObject::eventFilter(watched, event);
}

void KXWebView::composeInAWindowThatHoldsOpenGL()
{
    QWidget* view = widget();
    const QWindow* window = view->window()->windowHandle();
    // A null window has not been created natively yet and is left alone. A view that is native
    // already is skipped, so further show events change nothing.
    if (window && window->surfaceType() == QSurface::RasterSurface && !view->testAttribute(Qt::WA_NativeWindow))
        view->setAttribute(Qt::WA_NativeWindow);
}

// Defined here because the unique_ptr needs the complete backend type to delete it.
KXWebView::~KXWebView() = default;

QWidget* KXWebView::widget() const
{
    return myBackend->widget();
}

QWebEnginePage* KXWebView::page() const
{
    return myBackend->page();
}

void KXWebView::load(const QUrl& url)
{
    myBackend->load(url);
}

void KXWebView::setHtml(const QString& html, const QUrl& baseUrl)
{
    myBackend->setHtml(html, baseUrl);
}

void KXWebView::reload()
{
    myBackend->reload();
}

QUrl KXWebView::url() const
{
    return myBackend->url();
}

void KXWebView::runJavaScript(const QString& script, const std::function<void(const QVariant&)>& result)
{
    myBackend->runJavaScript(script, result);
}

void KXWebView::print()
{
    myBackend->print();
}

void KXWebView::printToPdf(const QString& path)
{
    myBackend->printToPdf(path);
}

bool KXWebView::acceptsUntrustedCertificate(const QUrl& url)
{
    return qEnvironmentVariable("TAV_TEST_ACCEPT_LOOPBACK_CERT") == QLatin1String("1") &&
           url.host() == QLatin1String("127.0.0.1");
}
