#include "KXOrderRetryPolicy.h"

#include <QThread>
#include <QtGlobal>

#include <algorithm>

namespace {
// A cancel is seen within this time during a pause.
constexpr int PAUSE_SLICE_MS = 20;
}

KXOrderRetryPolicy::KXOrderRetryPolicy() : myScripted(scriptedRun()) {}

bool KXOrderRetryPolicy::scriptedRun()
{
    return qEnvironmentVariable("TAV_PROMPTS") == QLatin1String("defaults");
}

int KXOrderRetryPolicy::baseDelayMs()
{
    bool ok = false;
    const int base = qEnvironmentVariableIntValue("TAV_ORDER_RETRY_BASE_MS", &ok);
    return ok && base >= 0 ? base : DEFAULT_BASE_DELAY_MS;
}

int KXOrderRetryPolicy::delayBeforeAttempt(int attempt, int baseMs)
{
    qint64 delay = baseMs;
    for (int n = 2; n < attempt && delay < MAX_DELAY_MS; ++n)
        delay *= 2;
    return int(std::min<qint64>(delay, MAX_DELAY_MS));
}

bool KXOrderRetryPolicy::tryAgain(bool answeredYes, bool finalError, const std::function<bool()>& cancelled)
{
    if (!answeredYes || (cancelled && cancelled()))
        return false;
    if (!myScripted) {
        ++myAttempts;
        return true;
    }
    // Nobody can repair a final error between two attempts.
    if (finalError || myAttempts >= SCRIPTED_ATTEMPTS)
        return false;
    ++myAttempts;
    for (int left = delayBeforeAttempt(myAttempts, baseDelayMs()); left > 0; left -= PAUSE_SLICE_MS) {
        if (cancelled && cancelled())
            return false;
        QThread::msleep(ulong(std::min(left, PAUSE_SLICE_MS)));
    }
    return !(cancelled && cancelled());
}
