#pragma once

#include "KXFoto.h"
#include "KXFotoSortOption.h"
#include "KXSettings.h"
#include "KXSingleton.h"

#include <QObject>

// Settings of the book assistant, kept in the settings store.
class KXAutoBookSettings : public QObject, public KXSettings, public KXSingleton<KXAutoBookSettings>
{
    Q_OBJECT
    friend class KXSingleton<KXAutoBookSettings>;

public:
    // Videos in the book are printed as QR codes that play them.
    bool useQrCodes() const { return value(QStringLiteral("useQrCodes"), false).toBool(); }
    void setUseQrCodes(bool use) { writeEntry(QStringLiteral("useQrCodes"), use); }
    // Whether videos are offered for the book at all.
    bool useVideos() const { return value(QStringLiteral("useVideos"), true).toBool(); }
    void setUseVideos(bool use) { writeEntry(QStringLiteral("useVideos"), use); }
    // Photos are placed so that faces stay inside the area.
    bool useFaceAwarePositioning() const { return value(QStringLiteral("useFaceAwarePositioning"), true).toBool(); }
    void setUseFaceAwarePositioning(bool use);
    // Photos are placed by their region of interest as well (only with face-aware positioning).
    bool enableRegionOfInterestAI() const { return value(QStringLiteral("enableRegionOfInterestAI"), false).toBool(); }
    void setEnableRegionOfInterestAI(bool enable) { writeEntry(QStringLiteral("enableRegionOfInterestAI"), enable); }
    // The order of the assistant's photo list.
    KXFotoSortOption sortOption() const;
    void setSortOption(KXFotoSortOption option);
    // The photos and the page count of the book built last.
    KXFotoList lastUsedFotos() const;
    void setLastUsedFotos(const KXFotoList& fotos);
    // Negative when no book was built yet.
    int lastUsedPageCount() const { return value(QStringLiteral("lastUsedPageCount"), -1).toInt(); }
    void setLastUsedPageCount(int count) { writeEntry(QStringLiteral("lastUsedPageCount"), count); }

    // Any rule of a fresh start forgets the last book (its photos and page count).
    void applyStartupRuleInternal(int rule) override;

signals:
    void faceAwarePositioningChanged(bool use);
    void sortingChanged(KXFotoSortOption option);

private:
    KXAutoBookSettings() : KXSettings(QStringLiteral("AutoBook")) {}
};
