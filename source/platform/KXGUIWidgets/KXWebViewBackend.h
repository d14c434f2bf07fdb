#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QObject;
class QWebEnginePage;
class QWidget;

// The web engine's side of a KXWebView. The web engine module
// (libKXGUIWidgetsWebEngine.so) implements it; KXGUIWidgets sees only this
// header, so that a program loads Qt WebEngine only when it shows a page.
// The view widget belongs to the parent it was made for; this object does
// not own it.
class KXWebViewBackend
{
public:
    // Whether a certificate error of an address may be ignored.
    using CertificatePolicy = bool (*)(const QUrl& url);
    // The module's one exported function: a backend with a new view under
    // the parent.
    using Factory = KXWebViewBackend* (*)(QWidget* parent, CertificatePolicy acceptsUntrustedCertificate);
    static constexpr const char* FACTORY_SYMBOL = "kxCreateWebViewBackend";

    virtual ~KXWebViewBackend() = default;

    virtual QWidget* widget() const = 0;
    virtual QWebEnginePage* page() const = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual void reload() = 0;
    virtual QUrl url() const = 0;
    // The value reaches the callback later, from the event loop.
    virtual void runJavaScript(const QString& script, const std::function<void(const QVariant&)>& result) = 0;
    // Asks for a printer and prints the page on it.
    virtual void print() = 0;
    // Writes the page as PDF; an empty path writes nothing.
    virtual void printToPdf(const QString& path) = 0;
    // Passes the view's load signals on while the receiver lives.
    virtual void forwardLoadSignals(QObject* receiver, const std::function<void()>& started,
                                    const std::function<void(bool)>& finished,
                                    const std::function<void(const QUrl&)>& urlChanged) = 0;
};
