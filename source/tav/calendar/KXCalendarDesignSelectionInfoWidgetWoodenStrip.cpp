/*
 * Fills the help pop-up with a single text on the wooden strip; createWidget() keeps the headline
 * as the name, so the usage line carries it without a further call.
 */
#include "KXCalendarDesignSelectionInfoWidgetWoodenStrip.h"

#include <QLayout>

KXCalendarDesignSelectionInfoWidgetWoodenStrip::KXCalendarDesignSelectionInfoWidgetWoodenStrip(QWidget* parent, const QString& headline)
    : KXCalendarDesignSelectionInfoWidget(parent)
{
    createWidget(headline,
                 tr("Die hochwertige und FSC-zertifizierte Holzleiste lässt sich einfach auf den Kalender<br>stecken "
                    "und verdeckt so die Aufhängung samt Spiralbindung. Diese Ergänzung lässt<br>Ihren Kalender noch "
                    "edler an der Wand hängen."));
}
