#include "KXOrderRetryPolicy.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <memory>

namespace {
// A cancel is seen within this time during a pause.
constexpr int PAUSE_SLICE_MS = 20;
}

namespace {
KXOrderRetryPolicy::Clock stepClock()
{
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [started] { return started->elapsed(); };
}
}

KXOrderRetryPolicy::KXOrderRetryPolicy() : KXOrderRetryPolicy(scriptedRun()) {}

KXOrderRetryPolicy::KXOrderRetryPolicy(bool scripted, const Clock& clock)
    : myScripted(scripted), myClock(clock ? clock : stepClock())
{
}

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
    // Nobody can repair a final error between two attempts, and a step
    // that lasted its patience has no attempt left.
    const int pause = delayBeforeAttempt(myAttempts + 1, baseDelayMs());
    if (finalError || myAttempts >= SCRIPTED_ATTEMPTS || myClock() + pause > SCRIPTED_STEP_PATIENCE_MS)
        return false;
    ++myAttempts;
    for (int left = pause; left > 0; left -= PAUSE_SLICE_MS) {
        if (cancelled && cancelled())
            return false;
        QThread::msleep(ulong(std::min(left, PAUSE_SLICE_MS)));
    }
    return !(cancelled && cancelled());
}

qint64 KXOrderRetryPolicy::worstCaseStepMs(int silenceSeconds, int baseMs)
{
    // Every attempt waits the silence out; no new one starts beyond the
    // patience, but the one started last runs to its end.
    qint64 elapsed = qint64(silenceSeconds) * 1000;
    for (int attempt = 2; attempt <= SCRIPTED_ATTEMPTS; ++attempt) {
        const int pause = delayBeforeAttempt(attempt, baseMs);
        if (elapsed + pause > SCRIPTED_STEP_PATIENCE_MS)
            break;
        elapsed += pause + qint64(silenceSeconds) * 1000;
    }
    return elapsed;
}
