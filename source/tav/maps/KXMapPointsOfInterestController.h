#pragma once

#include "KXSingleton.h"

#include <QObject>

// The pins of photos on map areas.
class KXMapPointsOfInterestController : public QObject, public KXSingleton<KXMapPointsOfInterestController>
{
    Q_OBJECT
    friend class KXSingleton<KXMapPointsOfInterestController>;

private:
    KXMapPointsOfInterestController() { setObjectName(QStringLiteral("KXMapPointsOfInterestController")); }
};
