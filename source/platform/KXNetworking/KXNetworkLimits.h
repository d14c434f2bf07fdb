#pragma once

#include <QtGlobal>

// How much answer one server request takes and how long its server may
// stay silent. The silence time-out counts time without progress (no
// answer byte arriving, no request byte leaving), never the whole
// transfer: a long upload or download goes on as long as it moves. A
// request for a document may also bound its whole time (wholeSeconds), so
// that a server trickling just enough to count as moving ends too. Each
// caller names the limits of its own kind of request.
struct KXNetworkLimits
{
    // Answers that hold a document (an account, an order, a price list).
    static constexpr qint64 DOCUMENT_ANSWER_CAP_BYTES = 8 * 1024 * 1024;
    static constexpr int DEFAULT_SILENCE_SECONDS = 60;

    qint64 answerCapBytes = DOCUMENT_ANSWER_CAP_BYTES;
    int silenceSeconds = DEFAULT_SILENCE_SECONDS;
    // The longest the whole request may take; 0: no bound.
    int wholeSeconds = 0;
};
