#pragma once

#include <QObject>
#include <QUrl>

class QWebEnginePage;
class QWebEngineView;
class QWidget;

// An embedded web page. The view widget belongs to the parent given to
// createWebView(); this object lives as long as that widget.
// Pages get no storage on disk (no cookies or cache survive the run).
// A certificate the browser distrusts is refused, except that of a test
// server on 127.0.0.1 while TAV_TEST_ACCEPT_LOOPBACK_CERT=1 is set.
class KXWebView : public QObject
{
    Q_OBJECT

public:
    static KXWebView* createWebView(QWidget* parent);

    QWidget* widget() const;
    QWebEnginePage* page() const;
    void load(const QUrl& url);
    void setHtml(const QString& html, const QUrl& baseUrl = QUrl());
    void reload();
    QUrl url() const;

    // Whether a certificate error of this address may be ignored.
    static bool acceptsUntrustedCertificate(const QUrl& url);

signals:
    void loadStarted();
    void loadFinished(bool ok);
    void urlChanged(const QUrl& url);

private:
    explicit KXWebView(QWebEngineView* view);
    QWebEngineView* myView;
};
