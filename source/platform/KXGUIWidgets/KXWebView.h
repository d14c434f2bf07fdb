#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>

class KXWebViewBackend;
class QWebEnginePage;
class QWidget;

// An embedded web page. The view widget belongs to the parent given to
// createWebView(); this object lives as long as that widget.
// Pages get no storage on disk (no cookies or cache survive the run).
// A certificate the browser distrusts is refused, except that of a test
// server on 127.0.0.1 while TAV_TEST_ACCEPT_LOOPBACK_CERT=1 is set.
// Qt WebEngine lives in a module this library loads with the first view
// (KXWebEngineModule), with the OpenGL context it shares with the widgets;
// a program that shows no page loads neither. Code that calls the page()
// itself links Qt WebEngine.
class KXWebView : public QObject
{
    Q_OBJECT

public:
    // nullptr when the web engine module cannot be loaded.
    static KXWebView* createWebView(QWidget* parent);
    ~KXWebView() override;

    QWidget* widget() const;
    QWebEnginePage* page() const;
    void load(const QUrl& url);
    void setHtml(const QString& html, const QUrl& baseUrl = QUrl());
    void reload();
    QUrl url() const;
    // Runs a script on the page; its value reaches the callback later.
    void runJavaScript(const QString& script, const std::function<void(const QVariant&)>& result);
    // Asks for a printer and prints the page on it.
    void print();
    // Writes the page as PDF; an empty path writes nothing.
    void printToPdf(const QString& path);

    // Whether a certificate error of this address may be ignored.
    static bool acceptsUntrustedCertificate(const QUrl& url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void loadStarted();
    void loadFinished(bool ok);
    void urlChanged(const QUrl& url);

private:
    explicit KXWebView(KXWebViewBackend* backend);
    // A window made before the first web view is a raster window
    // (initOSPreUI), which cannot show the engine's OpenGL content: in one,
    // the view gets a native window of its own when it is shown.
    void composeInAWindowThatHoldsOpenGL();
    std::unique_ptr<KXWebViewBackend> myBackend;
};
