/*
 * Fills the help pop-up with a list of the calendarium layouts and a tip on personal entries. All
 * content is fixed in the constructor; the base class does the layout and the logging.
 */
#include "KXCalendarDesignSelectionInfoWidgetCalendarium.h"

#include <QLayout>

KXCalendarDesignSelectionInfoWidgetCalendarium::KXCalendarDesignSelectionInfoWidgetCalendarium(QWidget* parent, const QString& headline)
    : KXCalendarDesignSelectionInfoWidget(parent)
{
    createWidgetWithFooter(headline,
                           tr("Eine Vorauswahl der verfügbaren Arten an Kalendarien.<br>Beachten Sie die schematische "
                              "Darstellung.<ul><li>Block: Tage wochenweise in Zeilen oder Spalten.</li><li>Liste: Alle "
                              "Tage eines Monats untereinander.</li><li>Linear: Alle Tage eines Monats "
                              "nebeneinander</li><li>Familie: Alle Tage eines Monats untereinander, zusätzlich Spalten "
                              "mit Überschriften.</li><li>3-Monat: Zum aktuellen Monat sind auch Vor- und Nachmonat "
                              "auf dem Kalenderblatt.</li></u>"),
                           tr("Sie können im Editor über „Eigene Einträge“ Geburtstage oder besondere<br>Ereignisse "
                              "angeben. So wird Ihr Kalender zum echten Unikat."));
    // Needed because createWidgetWithFooter() doesn't keep the headline as the name; without this
    // call the usage line would report this pop-up as "Farben".
    setName(headline);
}
