#pragma once

#include <QString>
#include <QVariant>

class KXWebView;

// Runs a script on the page of a web view and waits for its value. The
// value is invalid when the script fails (for example a function the page
// does not define), yields nothing, or takes longer than the timeout.
class KXJavaScriptExecutor
{
public:
    static const int DEFAULT_TIMEOUT_MS = 5000;

    explicit KXJavaScriptExecutor(KXWebView* view, int timeoutMs = DEFAULT_TIMEOUT_MS);
    QVariant execute(const QString& script) const;

private:
    KXWebView* myView;
    int myTimeoutMs;
};
