#include "KXJavaScriptExecutor.h"

#include "KXWebView.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>

KXJavaScriptExecutor::KXJavaScriptExecutor(KXWebView* view, int timeoutMs) : myView(view), myTimeoutMs(timeoutMs)
{
}

QVariant KXJavaScriptExecutor::execute(const QString& script) const
{
    if (!myView)
        return QVariant();
    // The answer may come after a timeout ended the wait: it then writes
    // into state that outlives this call.
    struct Pending
    {
        QVariant value;
        bool done = false;
        QEventLoop loop;
    };
    auto pending = std::make_shared<Pending>();
    std::weak_ptr<Pending> waiting = pending;
    myView->runJavaScript(script, [waiting](const QVariant& value) {
        if (auto state = waiting.lock()) {
            state->value = value;
            state->done = true;
            state->loop.quit();
        }
    });
    if (!pending->done) {
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &pending->loop, &QEventLoop::quit);
        // The view may go while the loop runs (its dialog closed).
        QObject::connect(myView, &QObject::destroyed, &pending->loop, &QEventLoop::quit);
        timeout.start(myTimeoutMs);
        pending->loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return pending->done ? pending->value : QVariant();
}
