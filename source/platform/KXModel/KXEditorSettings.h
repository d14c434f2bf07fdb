#pragma once

#include "KXDecision.h"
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

    // How photo boxes adapt to their photos (a KXOptimumPositionProcedure;
    // 0: they keep their shape), one choice per article class.
    int adjustBoxesToFotos(int articleClass) const
    {
        return readNumEntry(QStringLiteral("adjustBoxesToFotos/%1").arg(articleClass), 0, true);
    }
    void setAdjustBoxesToFotos(int procedure, int articleClass)
    {
        writeEntry(QStringLiteral("adjustBoxesToFotos/%1").arg(articleClass), procedure, true);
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
    // While an operation places areas exactly, the object catcher leaves them be.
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

private:
    KXEditorSettings() : KXSettings(QStringLiteral("Editor")) {}
    bool myObjectCaptureOverride = false;
};
