/*
 * Builds the page the legacy map tests edit. The constructor places the map first, because each
 * pin's association names the map's area ID, and pinsOnPage later tells how many of the pins an
 * edit has left there.
 */
#pragma once

#include "KXAreaAssociation.h"
#include "KXAreaClipart.h"
#include "KXAreaLocrMap.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoBookFixture.h"
#include "KXScene.h"

#include <QUrl>
#include <memory>

// A photo book whose first inner page holds a legacy map of the Rhine-Main
// region with two pins following it, one in Frankfurt, one in Mainz.
struct KXLegacyMapFixture
{
    KXLegacyMapFixture()
    {
        page = pageNumbered(model.get(), 1);
        map = page->addArea<KXAreaLocrMap>(KXAreaTypeLegacyMap);
        // The section runs from 49.8 to 50.3 north and from 8.0 to 8.9 east, so both pins start
        // inside it.
        map->setMapConfig(section(50.3, 8.0, 49.8, 8.9));
        // The ID has to be there before the loop reads it for the associations.
        map->createAreaID(12);
        for (const KXGeoPosition& place : {frankfurt, mainz}) {
            auto* pin = page->addArea<KXAreaClipart>(KXAreaTypeClipart);
            pin->setAssociation(KXAreaAssociation(map->areaID(), place, KXRelativePinAnchorPoint::center()));
            pins << pin;
        }
    }

    static KXLocrMapConfig section(double north, double west, double south, double east)
    {
        return KXLocrMapConfig::createFrom(
            QUrl(QStringLiteral("https://print.example/map?north=%1&west=%2&south=%3&east=%4")
                     .arg(north)
                     .arg(west)
                     .arg(south)
                     .arg(east)));
    }
    // Goes by the pins made at the start, so a removed one counts 0 and an area added later is not
    // counted.
    int pinsOnPage() const
    {
        int count = 0;
        for (KXAreaAbstract* pin : pins)
            count += page->areas().contains(pin) ? 1 : 0;
        return count;
    }

    const KXGeoPosition frankfurt{50.11, 8.68};
    const KXGeoPosition mainz{50.0, 8.27};
    std::unique_ptr<KXModel> model{createPhotoBook(1001, 1)};
    KXPage* page = nullptr;
    KXAreaLocrMap* map = nullptr;
    QList<KXAreaAbstract*> pins;
};
