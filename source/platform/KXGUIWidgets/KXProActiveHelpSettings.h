#pragma once

#include "KXDecision.h"
#include "KXSettings.h"
#include "KXSingleton.h"

#include <QStringList>

// Settings of the guided help: which tours the user completed, where a
// tour was left, and whether context help, news and completed tours show.
class KXProActiveHelpSettings : public KXSettings, public KXSingleton<KXProActiveHelpSettings>
{
    friend class KXSingleton<KXProActiveHelpSettings>;

public:
    QStringList completedTours() const { return value(QStringLiteral("completedTours")).toStringList(); }
    void setTourCompleted(const QString& tour);
    void clearCompletedTours();
    // The step a tour was left at, per tour.
    int tourPosition(const QString& tour) const;
    void setTourPosition(const QString& tour, int step);
    void removeTourPositions();

    KXDecision showContextSensitiveHelp() const { return decision(QStringLiteral("showContextSensitiveHelp")); }
    void setShowContextSensitiveHelp(const KXDecision& decision);
    KXDecision showNews() const { return decision(QStringLiteral("showNews")); }
    void setShowNews(const KXDecision& decision);
    KXDecision dontShowToursIfCompleted() const { return decision(QStringLiteral("dontShowToursIfCompleted")); }
    void setDontShowToursIfCompleted(const KXDecision& decision);

private:
    KXProActiveHelpSettings() : KXSettings(QStringLiteral("ProActiveHelp")) {}
    KXDecision decision(const QString& key) const { return KXDecision(readNumEntry(key, 0, true)); }
};
