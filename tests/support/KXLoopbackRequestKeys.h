#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

// The answers that the loopback order server gave to requests with a
// request key (header "X-Request-Key"), so that a repeated request is
// answered again instead of acted on twice. Kept in the server's state.
class KXLoopbackRequestKeys
{
public:
    struct Answer
    {
        // The XTCI request's root element name, or "upload".
        QString request;
        QByteArray xml;
        int errorCode = 0;
        QString orderId;
    };

    bool contains(const QString& key) const { return myAnswers.contains(key); }
    Answer answer(const QString& key) const { return myAnswers.value(key); }
    void store(const QString& key, const Answer& answer) { myAnswers.insert(key, answer); }
    // The order that a declaration under the key made; empty for none.
    QString declaredOrder(const QString& key) const;
    // Forgets the answers to the order's uploads: after the order was
    // declared anew its files are due again, under the same keys.
    void forgetUploads(const QString& orderId);

    QJsonObject state() const;
    void restore(const QJsonObject& state);

private:
    QMap<QString, Answer> myAnswers;
};
