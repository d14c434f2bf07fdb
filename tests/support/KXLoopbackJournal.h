#pragma once

#include <QDateTime>
#include <QFile>
#include <QJsonObject>
#include <QList>
#include <QString>

// The loopback order server's journal: one entry per request, kept in
// memory and, when a file is given, appended to it as one JSON line. It
// holds no request body and no session id, and no password, registration
// or partner code, token or nonce either.
class KXLoopbackJournal
{
public:
    struct Entry
    {
        QDateTime time;
        QString method;
        QString path;
        // The root element name of an XTCI request.
        QString request;
        QString requestKey;
        // 0: the connection was closed without an answer.
        int status = 200;
        int errorCode = 0;
        QString orderId;
        bool replayed = false;
        // What an account request or a partner page did, for example
        // {"ordered": true, "abort_reason": 32} of an end of session.
        QJsonObject details;
        QJsonObject toJson() const;
    };

    bool setFile(const QString& path);
    void append(const Entry& entry);
    QList<Entry> entries() const { return myEntries; }

private:
    QFile myFile;
    QList<Entry> myEntries;
};
