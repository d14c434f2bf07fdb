#pragma once

#include <QtGlobal>

#include <functional>

// Whether a failed step of an order run (declaration, upload, finish) is
// tried again, once the retry question was answered. A person's "Ja"
// always tries the same step again. A scripted run, whose prompts take
// their default answers (TAV_PROMPTS=defaults), never waits for a person:
// it pauses before each new attempt, twice as long each time from the
// base (TAV_ORDER_RETRY_BASE_MS, 1000 ms when unset) up to 30 s, and gives
// up after SCRIPTED_ATTEMPTS attempts of the step, at a final error, or
// once the step has lasted SCRIPTED_STEP_PATIENCE_MS: with the order
// server's silence of at most a minute per request, a scripted run waits
// for one step a few minutes at the most (worstCaseStepMs).
class KXOrderRetryPolicy
{
public:
    static constexpr int SCRIPTED_ATTEMPTS = 5;
    static constexpr int DEFAULT_BASE_DELAY_MS = 1000;
    static constexpr int MAX_DELAY_MS = 30000;
    static constexpr qint64 SCRIPTED_STEP_PATIENCE_MS = 5 * 60 * 1000;
    // Milliseconds since the step began (a test gives its own clock).
    using Clock = std::function<qint64()>;

    // Scripted when prompts are answered by their defaults.
    KXOrderRetryPolicy();
    static bool scriptedRun();
    explicit KXOrderRetryPolicy(bool scripted, const Clock& clock = Clock());

    bool isScripted() const { return myScripted; }
    int attempts() const { return myAttempts; }
    // After a failed attempt: true to try again, after the pause of a
    // scripted run, which a cancel cuts short (then false).
    bool tryAgain(bool answeredYes, bool finalError, const std::function<bool()>& cancelled);

    static int baseDelayMs();
    // The pause before the given attempt (2, 3, ...) of a scripted run.
    static int delayBeforeAttempt(int attempt, int baseMs);
    // The longest a scripted run spends on one step whose every attempt
    // waits the silence out.
    static qint64 worstCaseStepMs(int silenceSeconds, int baseMs = DEFAULT_BASE_DELAY_MS);

private:
    bool myScripted = false;
    int myAttempts = 1;
    Clock myClock;
};
