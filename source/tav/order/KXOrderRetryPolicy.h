#pragma once

#include <functional>

// Whether a failed step of an order run (declaration, upload, finish) is
// tried again, once the retry question was answered. A person's "Ja"
// always tries the same step again. A scripted run, whose prompts take
// their default answers (TAV_PROMPTS=defaults), never waits for a person:
// it pauses before each new attempt, twice as long each time from the
// base (TAV_ORDER_RETRY_BASE_MS, 1000 ms when unset) up to 30 s, and gives
// up after SCRIPTED_ATTEMPTS attempts of the step or at a final error.
class KXOrderRetryPolicy
{
public:
    static constexpr int SCRIPTED_ATTEMPTS = 5;
    static constexpr int DEFAULT_BASE_DELAY_MS = 1000;
    static constexpr int MAX_DELAY_MS = 30000;

    // Scripted when prompts are answered by their defaults.
    KXOrderRetryPolicy();
    static bool scriptedRun();
    explicit KXOrderRetryPolicy(bool scripted) : myScripted(scripted) {}

    bool isScripted() const { return myScripted; }
    int attempts() const { return myAttempts; }
    // After a failed attempt: true to try again, after the pause of a
    // scripted run, which a cancel cuts short (then false).
    bool tryAgain(bool answeredYes, bool finalError, const std::function<bool()>& cancelled);

    static int baseDelayMs();
    // The pause before the given attempt (2, 3, ...) of a scripted run.
    static int delayBeforeAttempt(int attempt, int baseMs);

private:
    bool myScripted = false;
    int myAttempts = 1;
};
