#pragma once

#include "KXNetworkLimits.h"

#include <QObject>
#include <QUrl>
#include <functional>

// Fetches an address into a file through the thread's KXNetworkClient,
// asynchronously: the answer goes to a temporary file beside the target,
// renamed only when it arrived whole with status 200, so the target is
// never left partial. The caller declares the cap (the largest file it
// expects) and the silence time-out.
class KXDownload
{
public:
    static constexpr int DEFAULT_SILENCE_SECONDS = 30;

    // done is called in this thread unless context is destroyed first.
    static void toFile(const QUrl& source, const QString& target, qint64 capBytes, QObject* context,
                       const std::function<void(bool success)>& done,
                       int silenceSeconds = DEFAULT_SILENCE_SECONDS);
};
