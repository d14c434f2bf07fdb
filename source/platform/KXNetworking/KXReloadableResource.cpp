/*
 * Turns the resource path chosen for myFileName into an absolute one.
 */
#include "KXReloadableResource.h"

#include "KXDirectoryConfig.h"

#include <QFileInfo>

QString KXReloadableResource::localFile(bool downloaded) const
{
    return QFileInfo(KXDirectoryConfig::resource(myFileName, downloaded)).absoluteFilePath();
}
