/*
 * Answers the run's temporary folder by asking KXDirectoryConfig on each call.
 */
#include "KXBasisSettings.h"

#include "KXDirectoryConfig.h"

QString KXBasisSettings::temporaryDirectory() const
{
    return KXDirectoryConfig::temporaryDirectory();
}
