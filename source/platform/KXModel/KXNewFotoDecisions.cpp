#include "KXNewFotoDecisions.h"

#include "KXAreaFotoAbstract.h"
#include "KXEditorSettings.h"
#include "KXFotoAccess.h"
#include "KXFotoMetaData.h"
#include "KXModelSettings.h"
#include "KXNewFotoFitting.h"
#include "KXRequest.h"

#include <QFileInfo>

#include <optional>

// The photo's metadata, read from its file once and only when a rule asks.
const KXFotoMetaData& KXNewFotoDecisions::metaDataOf(const KXFoto& foto, std::optional<KXFotoMetaData>* read)
{
    if (!*read)
        *read = KXFotoAccess::metaData(foto, METADATA_PRIORITY, true);
    return **read;
}

QString KXNewFotoDecisions::nameOf(const KXFoto& foto)
{
    return QFileInfo(foto.path()).fileName();
}

void KXNewFotoDecisions::applyTo(KXAreaFotoAbstract* area)
{
    if (!area || !area->foto().isValid())
        return;
    KXNewFotoFitting::fit(area);
    decideFor(area);
}

void KXNewFotoDecisions::decideFor(KXAreaFotoAbstract* area)
{
    if (!area || !area->foto().isValid())
        return;
    std::optional<KXFotoMetaData> metaData;
    if (area->allowsABK())
        area->setABK(optimisationFor(area, &metaData));
    // What the frame's photo before had decided is not the new one's.
    area->setRedEyesRemoved(KXFotoAccess::redEyeCorrectionMakesSense(area->foto())
                            && removeRedEyesFor(area, &metaData));
}

bool KXNewFotoDecisions::optimisationFor(const KXAreaFotoAbstract* area, std::optional<KXFotoMetaData>* metaData)
{
    const KXFoto& foto = area->foto();
    // Our photo editor's result must not be worked on by the lab again.
    if (!KXModelSettings::instance()->defaultABKSetting() || KXFotoAccess::isAboProhibited(foto))
        return false;
    if (!metaDataOf(foto, metaData).editedInImageEditor())
        return true;
    // The rule's entries: ask, yes = "Bildoptimierung immer ausschalten",
    // no = "Bildoptimierung immer einschalten".
    const int rule = KXEditorSettings::instance()->switchOffABKForPhotoShop().value();
    if (rule == ASK)
        return !KXRequest().yesNoQuestion(
            tr("Automatische Bildoptimierung"),
            tr("Das Foto „%1“ wurde mit einem Bildbearbeitungsprogramm bearbeitet. Soll die Automatische "
               "Bildoptimierung für dieses Foto ausgeschaltet werden?")
                .arg(nameOf(foto)),
            QString(), true, QStringLiteral("DlgSwitchOffABKForPhotoShop"));
    return rule != YES;
}

bool KXNewFotoDecisions::removeRedEyesFor(const KXAreaFotoAbstract* area, std::optional<KXFotoMetaData>* metaData)
{
    const int decision = KXEditorSettings::instance()->removeRedEyeDecision().value();
    // "Rote Augen nie automatisch korrigieren" needs no look into the file.
    if (decision != ASK && decision != YES)
        return false;
    const KXFoto& foto = area->foto();
    // A photo whose red eyes were corrected already is left as it is.
    const KXFotoMetaData& data = metaDataOf(foto, metaData);
    if (!data.takenWithFlash() || data.redEyeCorrectionUsed())
        return false;
    if (decision == YES)
        return true;
    return KXRequest().yesNoQuestion(tr("Rote Augen korrigieren"),
                                     tr("Das Foto „%1“ wurde mit Blitzlicht aufgenommen. Sollen rote Augen "
                                        "korrigiert werden?")
                                         .arg(nameOf(foto)),
                                     QString(), true, QStringLiteral("DlgRemoveRedEye"));
}
