/*
 * Reads a bundled style sheet as UTF-8 and replaces its "resource:" prefixes with the resource
 * directory, so picture paths don't depend on the working directory.
 */
#include "KXSkinStyleSheet.h"

#include "KXDirectoryConfig.h"

#include <QFile>

QString KXSkinStyleSheet::load(const QString& name)
{
    QFile file(KXDirectoryConfig::resource(QStringLiteral("styles/%1.qss").arg(name)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QString rules = QString::fromUtf8(file.readAll());
    rules.replace(QStringLiteral("resource:"), KXDirectoryConfig::resourceDirectory() + QLatin1Char('/'));
    return rules;
}
