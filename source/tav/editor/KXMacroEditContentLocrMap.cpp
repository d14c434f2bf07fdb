/*
 * Routes an edit of the map area either to the question about conversion or, in master mode, to
 * the map dialog. The dialog works on the configuration passed to it, and nothing on the page
 * changes until the user has confirmed and the pins have been checked against the new section. The
 * new section is set through KXMacroSetLocrMapConfig, after the removal of pins it would leave
 * outside.
 */
#include "KXMacroEditContentLocrMap.h"

#include "KXAreaLocrMapAbstract.h"
#include "KXBasisSettings.h"
#include "KXExclusiveChoiceDialog.h"
#include "KXLocrMapDialog.h"
#include "KXLocrToOsmConverter.h"
#include "KXMacroSetLocrMapConfig.h"
#include "KXRequest.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXUndoController.h"

namespace {
const int REMOVE_PINS_OUTSIDE = 2;
} // namespace

KXMacroEditContentLocrMap::KXMacroEditContentLocrMap(KXAreaAbstract* area) : KXMacroModifyArea(area) {}

KXMacroEditContentLocrMap::~KXMacroEditContentLocrMap() = default;

bool KXMacroEditContentLocrMap::doCoreAction()
{
    // An area of another type casts to null here; both paths answer that with false before they
    // show anything.
    return editLocrMap(qobject_cast<KXAreaLocrMapAbstract*>(area()));
}

bool KXMacroEditContentLocrMap::editLocrMap(KXAreaLocrMapAbstract* map)
{
    if (KXBasisSettings::instance()->runsInMasterMode())
        return showLocrMapDialog(map);
    return convertMap(map);
}

bool KXMacroEditContentLocrMap::convertMap(KXAreaLocrMapAbstract* map)
{
    if (!map)
        return false;
    const bool convert =
        KXRequest().yesNoQuestion(tr("Landkarte umwandeln."),
                                  tr("In Version 7.1 sind neuere Landkarten verfügbar. Wollen Sie diese Landkarte "
                                     "umwandeln?"),
                                  QString(), false, QStringLiteral("convertMapsMessageBox"));
    if (convert)
        KXLocrToOsmConverter::convert(KXAreaAbstractList{map});
    return convert;
}

bool KXMacroEditContentLocrMap::showLocrMapDialog(KXAreaLocrMapAbstract* map)
{
    if (!map)
        return false;
    KXLocrMapDialog dialog;
    dialog.setMapConfig(map->mapConfig());
    if (!dialog.execDialog())
        return false;
    const KXLocrMapConfig config = dialog.getMapConfig();
    // Pins are tested against the section chosen in the dialog, not the one still on the page, so
    // the question can be asked while the map is unchanged.
    KXAreaAbstractList pinsOutside;
    for (const auto& follower : map->findFollowerInformation()) {
        if (!config.containedInMap(follower.linkedGeoPosition()))
            pinsOutside << follower.follower();
    }
    if (pinsOutside.isEmpty()) {
        KXMacroSetLocrMapConfig(map, config).execute();
        return false;
    }
    KXExclusiveChoiceDialog question(
        tr("Nicht alle Markierungen auf der Karte passen auf die dargestellte Karte. "),
        tr("Durch die Veränderung des Kartenausschnitts sind nicht mehr alle markierten Orte auf der Karte. Was "
           "möchten Sie tun? "),
        QString(), 2, QString(), QPixmap(), nullptr);
    question.addChoice(tr("Markierungen außerhalb der Karte enfernen", "CMDLNKTITLE"),
                       tr("Markierungen, die nicht mehr auf der Karte liegen würden, werden entfernt.", "CMDLINKTEXT"),
                       REMOVE_PINS_OUTSIDE);
    question.addChoice(tr("Vorherigen Kartenausschnitt beibehalten", "CMDLNKTITLE"),
                       tr("Die Änderungen an der Karte werden nicht vorgenommen und alle Markierungen bleiben "
                          "erhalten",
                          "CMDLINKTEXT"),
                       1);
    // Whatever is not the explicit choice to remove counts as keeping the old section, so no pin
    // is lost without consent.
    if (question.execChoice().value() != REMOVE_PINS_OUTSIDE)
        return false;
    // Takes just the collected pins off the page, through the undo controller; followers that lie
    // inside the new section stay.
    model()->undoController()->record(new KXUndoCommandPageRemoveArea(pinsOutside));
    KXMacroSetLocrMapConfig(map, config).execute();
    return false;
}
