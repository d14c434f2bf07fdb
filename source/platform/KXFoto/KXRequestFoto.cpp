/*
 * Warns about a photo taken out of the order, naming the file in the message and giving its path
 * with native separators.
 */
#include "KXRequestFoto.h"

#include <QDir>

void KXRequestFoto::warnBrokenFotoRemoved(const KXFoto& photo)
{
    instance()->warning(attentionString(),
                        tr("Das Foto „%1“ ist beschädigt oder nicht mehr lesbar und wurde aus der Bestellung "
                           "entfernt.")
                            .arg(photo.fileName()),
                        QDir::toNativeSeparators(photo.path()), nullptr, QStringLiteral("warnBrokenFotoRemoved"));
}
