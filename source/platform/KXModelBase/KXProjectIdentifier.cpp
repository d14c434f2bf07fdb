/*
 * Makes new project ids from random UUIDs and logs ids.
 */
#include "KXProjectIdentifier.h"

#include "KXLogger.h"

#include <QUuid>

KXProjectIdentifier KXProjectIdentifier::create()
{
    return KXProjectIdentifier(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

void KXProjectIdentifier::log(const QString& projectId, const QString& tag)
{
    // One arg() call fills both places, so a "%2" inside the id is not replaced.
    KXLogger::instance()->log(QStringLiteral("PROJECTID:%1 TAG:%2").arg(projectId, tag));
}
