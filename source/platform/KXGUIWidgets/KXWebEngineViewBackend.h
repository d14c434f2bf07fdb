/*
 * Declares the backend that turns the calls of the abstract interface into calls on one web engine
 * view, which is made in the constructor and stays the same for the object's life.
 */
#pragma once

#include "KXWebViewBackend.h"

class QWebEngineView;

// A KXWebView's page on a QWebEngineView; the one class of the web engine
// module, made through its factory kxCreateWebViewBackend().
class KXWebEngineViewBackend : public KXWebViewBackend
{
public:
    KXWebEngineViewBackend(QWidget* parent, CertificatePolicy acceptsUntrustedCertificate);

    QWidget* widget() const override;
    QWebEnginePage* page() const override;
    void load(const QUrl& url) override;
    void setHtml(const QString& html, const QUrl& baseUrl) override;
    void reload() override;
    QUrl url() const override;
    void runJavaScript(const QString& script, const std::function<void(const QVariant&)>& result) override;
    void print() override;
    void printToPdf(const QString& path) override;
    void forwardLoadSignals(QObject* receiver, const std::function<void()>& started,
                            const std::function<void(bool)>& finished,
                            const std::function<void(const QUrl&)>& urlChanged) override;

private:
    // Not cleared when the parent deletes the view, so no method may be called after that.
    QWebEngineView* myView;
};
