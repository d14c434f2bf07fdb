#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QUrl>

// The HTML start page's controller: runs start-page actions that arrive as
// addresses, raises the welcome page, and gives its web view the focus.
class KXStartScreenHtmlController : public QObject, public KXSingleton<KXStartScreenHtmlController>
{
    Q_OBJECT
    friend class KXSingleton<KXStartScreenHtmlController>;

public:
    void startAction(const QUrl& url);
    void raiseWelcomePage();
    void setFocusToWebEngine();
    QList<QUrl> startedActions() const { return myActions; }

signals:
    void actionStarted(const QUrl& url);
    void welcomePageRaised();
    void focusRequested();

private:
    KXStartScreenHtmlController() = default;
    QList<QUrl> myActions;
};
