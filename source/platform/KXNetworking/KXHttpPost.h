#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

// One HTTP POST that the calling thread waits for, processing its events
// meanwhile, at most the given number of seconds. Works in any thread with
// an event dispatcher (the order worker's as well as the GUI thread's).
class KXHttpPost
{
public:
    struct Answer
    {
        // False when no answer arrived (no connection, timeout).
        bool answered = false;
        int httpStatus = 0;
        QByteArray body;
    };
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    static Answer send(const QUrl& url, const QByteArray& body, const QByteArray& contentType, const Headers& headers,
                       int timeoutSeconds);
};
