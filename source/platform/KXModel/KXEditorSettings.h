#pragma once

#include "KXDecision.h"
#include "KXExclusiveChoiceDialogResult.h"
#include "KXLocrMapConfig.h"
#include "KXSettings.h"
#include "KXSingleton.h"

#include "KXStoryboardLocation.h"

#include <QObject>

// Settings of the editor: guides, 3D surrounding, disclosed panels.
class KXEditorSettings : public QObject, public KXSettings, public KXSingleton<KXEditorSettings>
{
    Q_OBJECT
    friend class KXSingleton<KXEditorSettings>;

public:
    bool showGoldenSection() const { return value(QStringLiteral("showGoldenSection"), false).toBool(); }
    bool show3dSurrounding() const { return value(QStringLiteral("show3dSurrounding"), true).toBool(); }
    bool isWidgetDisclosed(const QString& key) const { return value(QStringLiteral("disclosed/") + key, false).toBool(); }
    void setWidgetDisclosed(const QString& key, bool disclosed) { writeEntry(QStringLiteral("disclosed/") + key, disclosed); }
    // What a dropped element's spot colour does to the product's: 0 ask
    // each time, 1 keep the product's, 2 take the element's, 4 leave the
    // element without spot colour.
    int changeSpotColorDecision() const { return value(QStringLiteral("changeSpotColorDecision"), 0).toInt(); }
    void setChangeSpotColorDecision(int decision) { writeEntry(QStringLiteral("changeSpotColorDecision"), decision); }

    KXStoryboardLocation storyboardLocation() const
    {
        return KXStoryboardLocation::fromValue(value(QStringLiteral("storyboardLocation"), 4).toLongLong());
    }
    void setStoryboardLocation(const KXStoryboardLocation& location)
    {
        writeEntry(QStringLiteral("storyboardLocation"), location.value());
        emit storyBoardLocationChanged(location);
    }

    // How an inserted photo is fitted into its box (a
    // KXOptimumPositionProcedure: 0 the box takes the photo's shape, 1 the
    // photo centred, 6 placed optimally), one choice per kind of product:
    // photo books (0x1), calendars (0x6) and the others (0x3FC0). A
    // product's article class reads and writes the choice of its kind.
    int adjustBoxesToFotos(int articleClass) const
    {
        return readNumEntry(QStringLiteral("adjustBoxesToFotos/%1").arg(kindOfProduct(articleClass)), 0, true);
    }
    void setAdjustBoxesToFotos(int procedure, int articleClass)
    {
        writeEntry(QStringLiteral("adjustBoxesToFotos/%1").arg(kindOfProduct(articleClass)), procedure, true);
    }
    static int kindOfProduct(int articleClass)
    {
        for (const int kind : {0x1, 0x6, 0x3FC0}) {
            if (articleClass & kind)
                return kind;
        }
        return articleClass;
    }

    // Whether areas of a type snap to the object catcher (decision per area type).
    KXDecision objectCatcherOption(int areaType) const
    {
        return KXDecision(readNumEntry(QStringLiteral("objectCatcher/%1").arg(areaType), 0, true));
    }
    void setObjectCatcherOption(int areaType, const KXDecision& decision)
    {
        writeEntry(QStringLiteral("objectCatcher/%1").arg(areaType), decision.value(), true);
    }

    // The section last chosen for a legacy map, kept as the address the
    // map service gave for it.
    KXLocrMapConfig lastLocrMapConfig() const
    {
        return KXLocrMapConfig::createFrom(QUrl(value(QStringLiteral("lastLocrMapConfig")).toString()));
    }
    void setLastLocrMapConfig(const KXLocrMapConfig& config)
    {
        writeEntry(QStringLiteral("lastLocrMapConfig"), config.query(), true);
    }

signals:
    void storyBoardLocationChanged(const KXStoryboardLocation& location);
    void enableGoldenSection(bool show);

public slots:
    void setShowGoldenSection(bool show)
    {
        writeEntry(QStringLiteral("showGoldenSection"), show);
        emit enableGoldenSection(show);
    }
    void setShow3dSurrounding(bool show) { writeEntry(QStringLiteral("show3dSurrounding"), show); }

public:
    // While an operation places areas exactly (aligned to the page), the
    // object catcher catches them without asking where the preference asks.
    void setObjectCaptureOverrideInAction(bool override) { myObjectCaptureOverride = override; }
    bool objectCaptureOverrideInAction() const { return myObjectCaptureOverride; }
    // Whether automatic layout starts switched on in a product it can work on.
    // A new photo book starts with the design chooser; off unless chosen, so
    // a new book opens straight into the editor.
    bool showMVDDesignChooserDialog() const { return value(QStringLiteral("showMVDDesignChooserDialog"), false).toBool(); }
    void setShowMVDDesignChooserDialog(bool show) { writeEntry(QStringLiteral("showMVDDesignChooserDialog"), show); }
    // The layouts list stays where it is when the editor moves to another
    // double page (off: it follows the layout of the page moved to).
    bool keepLayoutOnPageChange() const { return value(QStringLiteral("keepLayoutOnPageChange"), false).toBool(); }
    void setKeepLayoutOnPageChange(bool keep) { writeEntry(QStringLiteral("keepLayoutOnPageChange"), keep); }
    // Automatic layout starts on, so that photos dropped on a page are laid
    // out beside each other rather than stacked where they were dropped.
    bool autoLayoutEnabled() const { return value(QStringLiteral("autoLayoutEnabled"), true).toBool(); }
    void setAutoLayoutEnabled(bool enabled) { writeEntry(QStringLiteral("autoLayoutEnabled"), enabled); }
    // Whether the lab is asked to reduce red eyes in photos that the user
    // has not corrected himself.
    bool labRedEyeReduction() const { return value(QStringLiteral("labRedEyeReduction"), true).toBool(); }
    void setLabRedEyeReduction(bool reduce) { writeEntry(QStringLiteral("labRedEyeReduction"), reduce); }
    void setShowMVDDEsignChooserDialog(bool show) { setShowMVDDesignChooserDialog(show); }
    // Tool tips over areas, and with them the extended position and number hints.
    bool showImageTooltip() const { return value(QStringLiteral("showImageTooltip"), true).toBool(); }
    void setShowImageTooltip(bool show) { writeEntry(QStringLiteral("showImageTooltip"), show); }
    bool showQRCodeDeletionWarning() const { return value(QStringLiteral("showQRCodeDeletionWarning"), true).toBool(); }
    void setShowQRCodeDeletionWarning(bool show) { writeEntry(QStringLiteral("showQRCodeDeletionWarning"), show); }
    // What happens to maps when the layout changes: status 1 ask, status 4
    // with value 0 maps before photos, 1 behind photos, 2 remove the maps.
    KXExclusiveChoiceDialogResult howToHandleLocrMapsOnLayoutChange() const
    {
        return KXExclusiveChoiceDialogResult::withStatus(value(QStringLiteral("locrMapsOnLayoutChange/status"), 1).toInt(),
                                                         value(QStringLiteral("locrMapsOnLayoutChange/value"), 0).toInt());
    }
    void setHowToHandleLocrMapsOnLayoutChange(const KXExclusiveChoiceDialogResult& result)
    {
        writeEntry(QStringLiteral("locrMapsOnLayoutChange/status"), result.status());
        writeEntry(QStringLiteral("locrMapsOnLayoutChange/value"), result.value());
    }
    KXDecision zoomSpineTextDecision() const { return KXDecision(value(QStringLiteral("zoomSpineText"), 1).toInt()); }
    void setZoomSpineTextDecision(const KXDecision& decision) { writeEntry(QStringLiteral("zoomSpineText"), decision.value()); }
    KXDecision removeRedEyeDecision() const { return KXDecision(value(QStringLiteral("removeRedEye"), 0).toInt()); }
    void setRemoveRedEyeDecision(const KXDecision& decision) { writeEntry(QStringLiteral("removeRedEye"), decision.value()); }
    // Whether optimisation is switched off for photos edited in an image editor.
    KXDecision switchOffABKForPhotoShop() const { return KXDecision(value(QStringLiteral("switchOffABKForPhotoShop"), 0).toInt()); }
    void setSwitchOffABKForPhotoShop(const KXDecision& decision)
    {
        writeEntry(QStringLiteral("switchOffABKForPhotoShop"), decision.value());
    }
    void saveSettings() override { syncSettings(); }

private:
    KXEditorSettings() : KXSettings(QStringLiteral("Editor")) {}
    bool myObjectCaptureOverride = false;
};
