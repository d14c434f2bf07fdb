/*
 * Joins a name to the running program's folder or the compiled-in checkout root, without checking
 * existence.
 */
#include "KXTestPaths.h"

#include <QCoreApplication>

QString KXTestPaths::built(const QString& fileName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
}

QString KXTestPaths::source(const QString& pathInCheckout)
{
    return QStringLiteral(KX_CHECKOUT_ROOT "/") + pathInCheckout;
}
