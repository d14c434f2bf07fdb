#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

#include <QDate>

// What the program knows of the user's projects across runs.
class KXProjectRegistry : public KXSettings, public KXSingleton<KXProjectRegistry>
{
    friend class KXSingleton<KXProjectRegistry>;

public:
    // Days since the last order; -1 when nothing was ordered yet.
    int lastOrderedDateWasThisManyDaysAgo() const;
    void setLastOrderedDate(const QDate& date);

private:
    KXProjectRegistry() : KXSettings(QStringLiteral("Projects")) {}
};
