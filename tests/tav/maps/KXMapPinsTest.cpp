#include "KXAreaAbstract.h"
#include "KXAreaAbstractList.h"
#include "KXAreaFotoAbstract.h"
#include "KXAreaOsm.h"
#include "KXArticleCatalogue.h"
#include "KXDecorationClipart.h"
#include "KXExifPhotos.h"
#include "KXFotoAccess.h"
#include "KXMapPointsOfInterestController.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// "50/1 30/1 0/1" for 50.5 degrees.
QByteArray degrees(double value)
{
    const int whole = int(value);
    const int minutes = qRound((value - whole) * 60 * 100);
    return QByteArray::number(whole) + "/1 " + QByteArray::number(minutes) + "/100 0/1";
}

QString writeGeotaggedJpeg(const QString& path, const KXGeoPosition& where)
{
    const QString written = KXExifPhotos::writeJpeg(path, QSize(60, 40));
    KXExifPhotos::writeExif(written, "Exif.GPSInfo.GPSLatitudeRef", "N");
    KXExifPhotos::writeExif(written, "Exif.GPSInfo.GPSLatitude", degrees(where.latitude()).constData());
    KXExifPhotos::writeExif(written, "Exif.GPSInfo.GPSLongitudeRef", "E");
    KXExifPhotos::writeExif(written, "Exif.GPSInfo.GPSLongitude", degrees(where.longitude()).constData());
    return written;
}

// Answers the section question with the code and records what it asked.
void answerFitting(int code)
{
    KXRequest::setAnswerer([code](const KXPrompt& prompt) {
        if (prompt.objectName == QLatin1String("mapFittingSituation"))
            return KXPromptAnswer::chose(code + 1);
        return KXPromptAnswer::cancelled();
    });
}

}

// One double page: a tile map on the left page showing the Rhineland, the
// right page with photo areas of geotagged photos.
class MapPins : public ::testing::Test
{
protected:
    static const int ARTICLE = 9801;

    static void SetUpTestSuite()
    {
        KXArticleCatalogue::instance()->add(KXArticle(ARTICLE, QStringLiteral("Buch"), KXArticleClass(1), 1));
    }

    void SetUp() override
    {
        KXPromptScript::reset();
        product = new KXModel();
        product->setArticleId(ARTICLE);
        scene = product->addScene();
        left = scene->addPage(2);
        right = scene->addPage(2);
        left->setSize({1000, 1000});
        right->setSize({1000, 1000});
        map = qobject_cast<KXAreaOsm*>(left->addArea(KXAreaTypeTileMap));
        map->setRect(QRectF(100, 100, 800, 800));
        map->setGeoPositionRect(SECTION);
        editor->setModel(product);
    }

    void TearDown() override
    {
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    // A photo area on the right page showing a photo taken there.
    KXAreaAbstract* photoArea(const QString& name, const KXGeoPosition& where)
    {
        const KXFoto photo(writeGeotaggedJpeg(folder.filePath(name), where));
        KXAreaAbstract* area = right->addArea(KXAreaTypePhoto);
        area->setRect(QRectF(100, 100 + 250 * right->areas().size(), 300, 200));
        qobject_cast<KXAreaFotoAbstract*>(area)->setFoto(photo);
        return area;
    }

    KXAreaAbstractList pins() const { return map->followingAreas().filterPins(true); }
    int undoSteps() const { return product->undoController()->steps(); }
    void undoAll(int steps)
    {
        for (int i = 0; i < steps; ++i)
            product->undoController()->undo();
    }

    // The Lower Rhine and the Netherlands, down to Bonn.
    const KXGeoPositionRect SECTION{KXGeoPosition(53.5, 4.0), KXGeoPosition(50.6, 7.2)};
    const KXGeoPosition COLOGNE{50.94, 6.96};
    const KXGeoPosition BONN{50.73, 7.10};
    const KXGeoPosition MUNICH{48.14, 11.58};

    QTemporaryDir folder;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXMapPointsOfInterestController* pinning = KXMapPointsOfInterestController::instance();
    KXModel* product = nullptr;
    KXScene* scene = nullptr;
    KXPage* left = nullptr;
    KXPage* right = nullptr;
    KXAreaOsm* map = nullptr;
};

// ---------------------------------------------------------------- the section question

enum class Section { Kept, Grown, Fitted };

struct FittingCase {
    int choice;
    int pins;
    Section section;
};

class MapPinsFitting : public MapPins, public ::testing::WithParamInterface<FittingCase>
{
};

TEST_P(MapPinsFitting, PhotosOutsideTheSectionArePinnedAsTheAnswerSays)
{
    const FittingCase expected = GetParam();
    editor->selectAreas({photoArea("koeln.jpg", COLOGNE), photoArea("bonn.jpg", BONN),
                         photoArea("muenchen.jpg", MUNICH)});
    answerFitting(expected.choice);
    const KXGeoPositionRect old = map->geoPositionRect();
    const int before = undoSteps();

    pinning->addPinsForFotos();

    EXPECT_EQ(pins().size(), expected.pins);
    const KXGeoPositionRect shown = map->geoPositionRect();
    switch (expected.section) {
    case Section::Kept:
        EXPECT_EQ(shown, old);
        break;
    case Section::Grown:
        EXPECT_TRUE(shown.contains(old.northWest()) && shown.contains(old.southEast()));
        EXPECT_TRUE(shown.contains(COLOGNE) && shown.contains(BONN) && shown.contains(MUNICH));
        break;
    case Section::Fitted:
        EXPECT_TRUE(shown.contains(COLOGNE) && shown.contains(BONN) && shown.contains(MUNICH));
        // Fitted to the pins only: the North Sea coast is left out.
        EXPECT_FALSE(shown.contains(old.northWest()));
        break;
    }
    const int steps = undoSteps() - before;
    undoAll(steps);
    EXPECT_TRUE(pins().isEmpty());
    EXPECT_EQ(map->geoPositionRect(), old);
}

INSTANTIATE_TEST_SUITE_P(Choices, MapPinsFitting,
                         ::testing::Values(FittingCase{0, 2, Section::Kept}, FittingCase{1, 3, Section::Grown},
                                           FittingCase{2, 3, Section::Fitted}, FittingCase{3, 0, Section::Kept}));

// ---------------------------------------------------------------- photos already pinned

TEST_F(MapPins, APhotoPinnedBeforeGetsNoSecondPinAndTheWarningCountsIt)
{
    KXAreaAbstract* cologne = photoArea("koeln.jpg", COLOGNE);
    editor->selectAreas({cologne});
    pinning->addPinsForFotos();
    ASSERT_EQ(pins().size(), 1);
    KXPromptScript::reset();

    editor->selectAreas({cologne, photoArea("bonn.jpg", BONN)});
    pinning->addPinsForFotos();

    EXPECT_EQ(pins().size(), 2);
    const QList<KXPrompt> warnings = KXPromptScript::promptsNamed(QStringLiteral("DlgSomeFotosWereNotAdded"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().text.startsWith(QStringLiteral("Ein Foto wurde nicht hinzugefügt")));
}

// ---------------------------------------------------------------- clipart pins on pins

TEST_F(MapPins, AClipartOnTwoPinsOffersToReplaceBothInOneUndoStep)
{
    KXDecorationClipart pin(KXDesignElementID(QStringLiteral("pin-rot")), 1.5, true);
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        return KXPromptScript::choose(prompt, QStringLiteral("Beide Markierungen behalten"));
    });
    pinning->createClipartPinAtGeoPosition(&pin, map, BONN, false);
    pinning->createClipartPinAtGeoPosition(&pin, map, BONN, false);
    ASSERT_EQ(pins().size(), 2);
    KXPromptScript::reset();
    const int before = undoSteps();
    QStringList offered;
    KXRequest::setAnswerer([&offered](const KXPrompt& prompt) {
        for (const KXPromptChoice& choice : prompt.choices)
            offered << choice.label;
        return KXPromptScript::choose(prompt, QStringLiteral("Die 2 vorhandenen Markierungen entfernen"));
    });

    pinning->createClipartPinAtGeoPosition(&pin, map, BONN, false);

    EXPECT_EQ(offered, (QStringList{QStringLiteral("Die 2 vorhandenen Markierungen entfernen"),
                                    QStringLiteral("Beide Markierungen behalten")}));
    EXPECT_EQ(pins().size(), 1);
    EXPECT_EQ(undoSteps(), before + 1);
    product->undoController()->undo();
    EXPECT_EQ(pins().size(), 2);
}

TEST_F(MapPins, CancellingTheCollisionOrAnInvalidPlaceAddsNoPin)
{
    KXDecorationClipart pin(KXDesignElementID(QStringLiteral("pin-rot")), 1.5, true);
    pinning->createClipartPinAtGeoPosition(&pin, map, BONN, false);
    ASSERT_EQ(pins().size(), 1);
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });

    pinning->createClipartPinAtGeoPosition(&pin, map, BONN, false);
    pinning->createClipartPinAtGeoPosition(&pin, map, KXGeoPosition(), false);

    EXPECT_EQ(pins().size(), 1);
}
