#include "KXLoopbackJournal.h"

#include <QJsonDocument>

QJsonObject KXLoopbackJournal::Entry::toJson() const
{
    QJsonObject json{{QStringLiteral("time"), time.toUTC().toString(Qt::ISODateWithMs)},
                     {QStringLiteral("method"), method},
                     {QStringLiteral("path"), path},
                     {QStringLiteral("request"), request},
                     {QStringLiteral("request_key"), requestKey},
                     {QStringLiteral("status"), status},
                     {QStringLiteral("error_code"), errorCode},
                     {QStringLiteral("order_id"), orderId},
                     {QStringLiteral("replayed"), replayed}};
    if (!details.isEmpty())
        json.insert(QStringLiteral("details"), details);
    return json;
}

bool KXLoopbackJournal::setFile(const QString& path)
{
    myFile.close();
    myFile.setFileName(path);
    if (!myFile.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // It holds no secret, but lies beside the state: the owner's only as
    // well, where the owner may say so.
    myFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

void KXLoopbackJournal::append(const Entry& entry)
{
    myEntries << entry;
    if (!myFile.isOpen())
        return;
    // Flushed line by line: a journey reads the journal while the server runs.
    myFile.write(QJsonDocument(entry.toJson()).toJson(QJsonDocument::Compact) + '\n');
    myFile.flush();
}
