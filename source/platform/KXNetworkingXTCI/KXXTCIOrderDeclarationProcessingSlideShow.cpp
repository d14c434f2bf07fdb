#include "KXXTCIOrderDeclarationProcessingSlideShow.h"

namespace {
// A declaration usually takes seconds; the bar fills over a minute.
const int SLIDESHOW_DURATION_MS = 60000;
}

KXXTCIOrderDeclarationProcessingSlideShow::KXXTCIOrderDeclarationProcessingSlideShow(QObject* parent)
    : QObject(parent), myTimeLine(SLIDESHOW_DURATION_MS)
{
    myTimeLine.setFrameRange(0, 99);
    myTimeLine.setEasingCurve(QEasingCurve::OutQuad);
    connect(&myTimeLine, &QTimeLine::frameChanged, this, &KXXTCIOrderDeclarationProcessingSlideShow::percentageChanged);
}

void KXXTCIOrderDeclarationProcessingSlideShow::start()
{
    emit slideShowStarted(tr("Bestellung wird übermittelt..."), 100, false, false);
    emit slideShowMessage(tr("Ihre Bestellung wird an den Server übermittelt."));
    emit percentageChanged(0);
    myTimeLine.start();
}

void KXXTCIOrderDeclarationProcessingSlideShow::stop()
{
    if (myTimeLine.state() == QTimeLine::NotRunning)
        return;
    myTimeLine.stop();
    emit percentageChanged(100);
}
