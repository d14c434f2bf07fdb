#include "KXRequestNetwork.h"

void KXRequestNetwork::softwareMustBeRestarted()
{
    information(hintString(), tr("Die Daten Ihres Partners wurden aktualisiert. Das Programm wird jetzt beendet; "
                                 "bitte starten Sie es danach neu."));
}
