/*
 * Gives map tests a ready product and the helpers they share: adding a pin through a macro,
 * reaching the undo controller, reloading the product from its saved document and comparing
 * points. Tests derive from the fixture and work on the model, page and map that SetUp() creates.
 */
#pragma once

#include "KXAreaClipart.h"
#include "KXAreaLocrMap.h"
#include "KXAreaOsm.h"
#include "KXMacroAddMapPin.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXUndoController.h"
#include "KXUndoControllerManager.h"

#include <QPointF>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <memory>

// A product with one page holding a tile map over Cologne.
class MapFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = std::make_unique<KXModel>();
        model->setArticleId(1001);
        page = model->addScene()->addPage(2);
        page->setSize(QSizeF(3000, 2000));
        map = page->addArea<KXAreaOsm>(KXAreaTypeTileMap);
        map->setRect(QRectF(200, 200, 1200, 900));
        map->setGeoPositionRect(cologne());
    }
    // The corners are given as latitude and longitude, north-west first: 51.0, 6.8 down to 50.85,
    // 7.1.
    static KXGeoPositionRect cologne() { return KXGeoPositionRect(KXGeoPosition(51.0, 6.8), KXGeoPosition(50.85, 7.1)); }
    KXUndoController* undo() const { return KXUndoControllerManager::controller(model.get()); }
    KXAreaClipart* addPin(KXAreaAbstract* target, const KXGeoPosition& position, const KXFoto& foto = KXFoto())
    {
        KXMacroAddMapPin macro(target, foto, KXMapPinDecorationConfiguration(model.get()), position);
        // Gives null when the macro fails, so check the result before using the pin.
        return macro.execute() ? macro.createdArea() : nullptr;
    }
    // The product as saved and read again.
    std::unique_ptr<KXModel> reloaded() const
    {
        // The caller owns the result, a separate model: page and map still point into the first
        // one.
        return std::unique_ptr<KXModel>(
            KXModelLoadController::createModel(KXModelSaver::toDocument(*model).documentElement()));
    }
    static void expectNear(const QPointF& actual, const QPointF& expected)
    {
        EXPECT_NEAR(actual.x(), expected.x(), 0.01);
        EXPECT_NEAR(actual.y(), expected.y(), 0.01);
    }

    // Owns the product; page and map are plain pointers into it and must not be used once it is
    // reset.
    std::unique_ptr<KXModel> model;
    KXPage* page = nullptr;
    KXAreaOsm* map = nullptr;
};
