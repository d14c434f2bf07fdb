/*
 * The option's presence is what counts; its values are ignored.
 */
#include "KXCommandLineOptionHandlers.h"

#include "KXGeneralSettings.h"

void KXCommandLineOptionHandlerSuppressLoadWarnings::handle(const QStringList&)
{
    KXGeneralSettings::instance()->setSuppressLoadWarnings(true);
}
