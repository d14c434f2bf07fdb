/*
 * Looks up, drops, saves and reloads the answers stored under their request keys. state() and
 * restore() mirror each other field by field, so a field added to one is lost unless the other has
 * it under the same name.
 */
#include "KXLoopbackRequestKeys.h"

QString KXLoopbackRequestKeys::declaredOrder(const QString& key) const
{
    // An unknown key yields a default Answer, which is no declaration, so the result is empty as
    // well.
    const Answer stored = myAnswers.value(key);
    return stored.request == QLatin1String("orderdeclaration_request") ? stored.orderId : QString();
}

void KXLoopbackRequestKeys::forgetUploads(const QString& orderId)
{
    for (auto stored = myAnswers.begin(); stored != myAnswers.end();) {
        // erase() returns the next entry, so only the other branch steps on; stepping after an
        // erase would skip one.
        if (stored->request == QLatin1String("upload") && stored->orderId == orderId)
            stored = myAnswers.erase(stored);
        else
            ++stored;
    }
}

QJsonObject KXLoopbackRequestKeys::state() const
{
    QJsonObject state;
    for (auto stored = myAnswers.cbegin(); stored != myAnswers.cend(); ++stored)
        state.insert(stored.key(), QJsonObject{{QStringLiteral("request"), stored->request},
                                               {QStringLiteral("xml"), QString::fromUtf8(stored->xml)},
                                               {QStringLiteral("error_code"), stored->errorCode},
                                               {QStringLiteral("order_id"), stored->orderId}});
    return state;
}

void KXLoopbackRequestKeys::restore(const QJsonObject& state)
{
    myAnswers.clear();
    for (auto entry = state.begin(); entry != state.end(); ++entry) {
        // A value that is no object still gives an entry for its key, with empty fields and error
        // code 0.
        const QJsonObject object = entry.value().toObject();
        Answer stored;
        stored.request = object.value(QStringLiteral("request")).toString();
        stored.xml = object.value(QStringLiteral("xml")).toString().toUtf8();
        stored.errorCode = object.value(QStringLiteral("error_code")).toInt();
        stored.orderId = object.value(QStringLiteral("order_id")).toString();
        myAnswers.insert(entry.key(), stored);
    }
}
