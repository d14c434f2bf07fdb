#pragma once

#include "KXAreaFoto.h"
#include "KXDecorationRegistry.h"
#include "KXErrorHistory.h"
#include "KXFotoStatusRegistry.h"
#include "KXImageDiskHandling.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QDir>
#include <QDomDocument>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A product with one double page of two pages side by side (2100 x 2970
// page units each), a preparation folder of the test's own and photos of
// its own.
class KXAreaJobFixture : public ::testing::Test
{
protected:
    KXAreaJobFixture() : scene(model.addScene()), left(scene->addPage(2)), right(scene->addPage(4))
    {
        KXImageDiskHandling::instance()->useTempDir(preparation.path());
        parent = document.createElement(QStringLiteral("orderposition"));
        document.appendChild(parent);
    }
    ~KXAreaJobFixture() override
    {
        KXImageDiskHandling::instance()->resetTempDir();
        KXFotoStatusRegistry::instance()->clear();
    }

    // A photo area showing a new photo of the pixel size (with detail, so
    // that its JPEG is not tiny).
    KXAreaFoto* photoArea(KXPage* page, const QRectF& rect, const QSize& photoSize = QSize(800, 600))
    {
        auto* area = page->addArea<KXAreaFoto>(KXAreaTypePhoto);
        area->applyGeometry(rect, 0);
        QImage photo(photoSize, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * x + y) % 256, (x * y) % 256));
        const QString path = photos.filePath(QStringLiteral("foto%1.jpg").arg(++photoCount));
        photo.save(path, "JPG");
        area->applyFoto(KXFoto(path));
        return area;
    }
    static void setShadow(KXAreaAbstract* area, double blur, double distance = 0, int angle = 135)
    {
        KXAreaDecoration decoration = area->decoration();
        KXShadowConfig shadow;
        shadow.setEnabled(true);
        shadow.setBlur(KXDistance(blur));
        shadow.setDistance(KXDistance(distance));
        shadow.setOverhang(KXDistance(0));
        shadow.setAngle(KXAngle(angle));
        decoration.setShadowConfig(shadow);
        area->applyDecorationValue(decoration);
    }
    // A mask of the registry whose shape is the left half of the area.
    KXDesignElementID leftHalfMask(const QString& id)
    {
        QImage shape(100, 100, QImage::Format_ARGB32);
        shape.fill(Qt::transparent);
        for (int y = 0; y < shape.height(); ++y)
            for (int x = 0; x < shape.width() / 2; ++x)
                shape.setPixel(x, y, qRgba(0, 0, 0, 255));
        const QString shapePath = photos.filePath(id + QStringLiteral("_left_half.png"));
        EXPECT_TRUE(shape.save(shapePath, "PNG"));
        const KXDesignElementID maskId(id);
        auto* mask = new KXDecorationMask(maskId);
        mask->setFilePath(shapePath);
        KXDecorationRegistry::instance()->add(mask);
        return maskId;
    }
    // The parts written under the parent, in order.
    QList<QDomElement> parts() const
    {
        QList<QDomElement> found;
        for (QDomElement part = parent.firstChildElement(QStringLiteral("part")); !part.isNull();
             part = part.nextSiblingElement(QStringLiteral("part")))
            found.append(part);
        return found;
    }
    QStringList preparedFiles() const { return QDir(preparation.path()).entryList(QDir::Files); }

    QTemporaryDir preparation;
    QTemporaryDir photos;
    KXModel model;
    KXScene* scene;
    KXPage* left;
    KXPage* right;
    QDomDocument document;
    QDomElement parent;
    KXErrorHistory history;
    int photoCount = 0;
};
