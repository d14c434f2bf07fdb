#include "KXOptimizeJob.h"

#include <QDebug>
#include <QDomDocument>
#include <QMutexLocker>

bool KXOptimizeJob::prepare(KXErrorHistory*)
{
    return true;
}

bool KXOptimizeJob::prepareInMainThread(KXErrorHistory*)
{
    return true;
}

void KXOptimizeJob::preparationFinishedInMainThread(bool result)
{
    QMutexLocker locker(&myMutex);
    myMainThreadResult = result;
    myMainThreadFinished = true;
    myWaitCondition.wakeAll();
}

bool KXOptimizeJob::waitForPreparationInMainThread()
{
    QMutexLocker locker(&myMutex);
    while (!myMainThreadFinished)
        myWaitCondition.wait(&myMutex);
    myMainThreadFinished = false;
    return myMainThreadResult;
}

void KXOptimizeJob::addProperties2XTCI(QDomElement& element, const QMap<QString, QString>& properties) const
{
    QDomElement list = element.firstChildElement(QStringLiteral("properties"));
    if (list.isNull()) {
        list = element.ownerDocument().createElement(QStringLiteral("properties"));
        element.appendChild(list);
    }
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        if (it.key().isEmpty() || it.value().isEmpty()) {
            qWarning() << "invalid key value pair";
            continue;
        }
        QDomElement property = element.ownerDocument().createElement(QStringLiteral("property"));
        property.setAttribute(QStringLiteral("name"), it.key());
        property.setAttribute(QStringLiteral("value"), it.value());
        list.appendChild(property);
    }
}
