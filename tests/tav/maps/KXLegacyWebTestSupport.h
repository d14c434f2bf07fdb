#pragma once

#include "KXWebEngineWithoutSandbox.h"
#include "KXWebView.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// Waits for the end of a load of a page at the given server (a redirect
// passes through its first page); its result, false when none came.
inline bool waitForLoadAt(KXWebView* view, const QUrl& server, int timeoutMs = 20000)
{
    QSignalSpy finished(view, &KXWebView::loadFinished);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (finished.isEmpty() && !finished.wait(200))
            continue;
        const bool ok = finished.takeFirst().value(0).toBool();
        if (view->url().host() == server.host() && view->url().port() == server.port())
            return ok;
    }
    return false;
}

// A page that hands back a section address.
inline QByteArray pageAnswering(const QString& address)
{
    return QStringLiteral("<html><head><script>function getPrintMapUrl() { return \"%1\"; }</script></head>"
                          "<body>map</body></html>")
        .arg(address)
        .toUtf8();
}
