#include "KXXTCIOrderDeclarationProcessingSlideShow.h"

KXXTCIOrderDeclarationProcessingSlideShow::KXXTCIOrderDeclarationProcessingSlideShow(QObject* parent)
    : QObject(parent)
{
}

void KXXTCIOrderDeclarationProcessingSlideShow::start()
{
    // No steps: a busy bar while the request is on its way.
    emit slideShowStarted(tr("Bestellung wird übermittelt..."), 0, false, false);
    emit slideShowMessage(tr("Ihre Bestellung wird an den Server übermittelt."));
}

void KXXTCIOrderDeclarationProcessingSlideShow::stop()
{
    // Whether the declaration was accepted is the sender's to show.
}
