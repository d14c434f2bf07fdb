/*
 * Collects work in one static queue and drains it from a zero timer, so nothing runs inside post()
 * itself. The queue has no mutex, so post() belongs on the application's thread.
 */
#include "KXDeferredDrop.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <deque>

namespace {

struct PendingDrop
{
    QPointer<QObject> receiver;
    std::function<void()> work;
};

struct DropQueue
{
    std::deque<PendingDrop> pending;
    bool scheduled = false;
    bool running = false;
};

DropQueue& queue()
{
    static DropQueue drops;
    return drops;
}

void runPending()
{
    DropQueue& drops = queue();
    drops.scheduled = false;
    drops.running = true;
    while (!drops.pending.empty()) {
        PendingDrop next = std::move(drops.pending.front());
        drops.pending.pop_front();
        if (next.receiver)
            next.work();
    }
    drops.running = false;
}

}

void KXDeferredDrop::post(QObject* receiver, std::function<void()> work)
{
    DropQueue& drops = queue();
    drops.pending.push_back({receiver, std::move(work)});
    // The running loop picks up the new entry itself. A second timer could fire in an event loop
    // opened by the current work and start the next drop in the middle of it.
    if (drops.running || drops.scheduled)
        return;
    drops.scheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), runPending);
}
