#pragma once

#include <QObject>
#include <atomic>

// A cancel that any thread may give: every request that watches it ends at
// once, in its own thread, with the outcome "cancelled"; a request started
// while it is set ends before it sends anything. It stays set until reset.
class KXNetworkCancel : public QObject
{
    Q_OBJECT

public:
    void cancel();
    void reset() { myCancelled = false; }
    bool isCancelled() const { return myCancelled; }

signals:
    void cancelled();

private:
    std::atomic<bool> myCancelled{false};
};
