/*
 * Checks that areas of the different kinds keep their content through saving, loading, undo and
 * redo, and that each kind has the class ancestry callers cast to. A table pairs each kind with a
 * function that fills it and one that compares two of them; the round trip, whole product and undo
 * tests all draw on it. Models travel through a temporary file and are compared field by field and
 * then as serialised bytes. Further tests cover unknown kinds and a file in the previous format. A
 * new kind needs an entry in the table and one in the cast list.
 */
#include "KXAreaCalendarium.h"
#include "KXAreaBackground.h"
#include "KXAreaClipart.h"
#include "KXAreaFoto.h"
#include "KXAreaFotoBackground.h"
#include "KXAreaLocrMap.h"
#include "KXAreaLocrMapBackground.h"
#include "KXAreaOsm.h"
#include "KXAreaQRCode.h"
#include "KXAreaSVG.h"
#include "KXAreaSVGReference.h"
#include "KXAreaSpineLogo.h"
#include "KXAreaText.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTestPaths.h"
#include "KXUndoController.h"
#include "KXWarningCapture.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The second track has a single position, the shortest one that still has a point to write. The
// cropping opacity belongs to the selection and not to a track, so it has to survive on its own.
KXGPXTrackSelection twoTracks()
{
    KXGPXTrackSelection tracks({KXGPXTrack(QStringLiteral("Hinweg"), {KXGeoPosition(50.9413, 6.9583), KXGeoPosition(50.95, 6.97)}),
                                KXGPXTrack(QStringLiteral("Gipfel"), {KXGeoPosition(47.4211, 10.9853)})});
    tracks.setNominalCroppingOpacity(120);
    return tracks;
}

// Builds a clipart with several settings changed from a freshly built configuration. Whether it is
// a user's own element is left to the caller, and the table uses both values.
KXConfiguredDecoration changedClipart(const QString& id, bool userElement)
{
    KXClipartConfiguration configuration;
    configuration.setReplacementColor(0, QColor(200, 10, 10));
    // Indexes 0 and 3 leave a gap, so colours written as a bare sequence would come back at the
    // wrong index. The alpha of 128 is lost if only red, green and blue are stored.
    configuration.setReplacementColor(3, QColor(0, 0, 255, 128));
    configuration.setSpotColorEnabled(true);
    configuration.toggleMirrorRule(1);
    return KXConfiguredDecoration(KXDesignElementID(id), configuration, userElement);
}

// One kind of area: how a test fills it with everything its class holds,
// and how two areas of the kind are compared field by field.
struct AreaKindCase {
    const char* name;
    int areaType;
    // Takes the base pointer so that kinds of different classes fit into one table; filling()
    // wraps a typed function into this form.
    std::function<void(KXAreaAbstract*)> fill;
    // Reports differences through expectations of its own and returns nothing. Made by
    // comparing().
    std::function<void(const KXAreaAbstract*, const KXAreaAbstract*)> expectSameContent;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const AreaKindCase& kind, std::ostream* out)
{
    *out << kind.name;
}

// Adapts a function for one area class to the base pointer the table holds. T has to be named at
// the call, because it cannot be deduced from a lambda passed as a std::function.
template <class T>
std::function<void(KXAreaAbstract*)> filling(std::function<void(T*)> fill)
{
    return [fill](KXAreaAbstract* area) {
        T* typed = qobject_cast<T*>(area);
        // ASSERT_NE records the failure and returns from this lambda only; the calling test runs
        // on with an unfilled area. It also requires the lambda to return void.
        ASSERT_NE(typed, nullptr);
        fill(typed);
    };
}

// The counterpart of filling() for two areas. T may be a shared base class: both photo kinds are
// compared as KXAreaFotoAbstract and both legacy maps as KXAreaLocrMapAbstract.
template <class T>
std::function<void(const KXAreaAbstract*, const KXAreaAbstract*)> comparing(
    std::function<void(const T*, const T*)> compare)
{
    return [compare](const KXAreaAbstract* a, const KXAreaAbstract* b) {
        const T* first = qobject_cast<const T*>(a);
        const T* second = qobject_cast<const T*>(b);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        compare(first, second);
    };
}

// Serves the photo and the photo background alike. The background leaves mask, clipart and offset
// unset, so for it these lines check that loading adds none.
void expectSamePhoto(const KXAreaFotoAbstract* a, const KXAreaFotoAbstract* b)
{
    EXPECT_EQ(a->foto(), b->foto());
    EXPECT_EQ(a->contentOffset(), b->contentOffset());
    EXPECT_EQ(a->contentZoom(), b->contentZoom());
    EXPECT_EQ(a->contentRotation(), b->contentRotation());
    EXPECT_EQ(a->abkEnabled(), b->abkEnabled());
    // Reads back what setABOUsage() stored; the setter and this getter do not share a name.
    EXPECT_EQ(a->determineKXABOUsage(), b->determineKXABOUsage());
    EXPECT_EQ(a->mask(), b->mask());
    EXPECT_EQ(a->configuredClipart(), b->configuredClipart());
}

// Built on the first call and then shared. Being local to the function, the table is ready even
// when the suites below ask for it during static initialisation. Its order matters: the product
// test finds the kind of an area from its index.
const std::vector<AreaKindCase>& areaKinds()
{
    static const std::vector<AreaKindCase> kinds = {
        {"Photo", KXAreaTypePhoto, filling<KXAreaFoto>([](KXAreaFoto* area) {
             // The space and the umlaut in the path show whether the file keeps text beyond plain
             // ASCII.
             area->setFoto(KXFoto(QStringLiteral("/fotos/strand ä.jpg")));
             area->setContentOffset(QPointF(0.125, -0.2));
             area->setContentZoom(1.5);
             area->setContentRotation(90);
             area->setABK(true);
             area->setABOUsage(5);
             area->setMask(KXDesignElementID(QStringLiteral("herzmaske")));
             area->setConfiguredClipart(changedClipart(QStringLiteral("rahmen"), false));
         }),
         comparing<KXAreaFotoAbstract>(expectSamePhoto)},
        {"PhotoBackground", KXAreaTypePhotoBackground, filling<KXAreaFotoBackground>([](KXAreaFotoBackground* area) {
             area->setFoto(KXFoto(QStringLiteral("/fotos/himmel.jpg")));
             area->setContentRotation(270);
             area->setABK(true);
         }),
         comparing<KXAreaFotoAbstract>(expectSamePhoto)},
        {"QRCode", KXAreaTypeQRCode,
         filling<KXAreaQRCode>([](KXAreaQRCode* area) {
             area->setVideo(KXFoto(QStringLiteral("/fotos/urlaub.mp4")));
             // The decoration is changed as a copy and set back whole, which keeps the border and
             // transparency that fillBase() gave the area.
             KXAreaDecoration decoration = area->decoration();
             decoration.setFrameBounds(KXIntRange(3, 42));
             area->setDecoration(decoration);
         }),
         comparing<KXAreaQRCode>([](const KXAreaQRCode* a, const KXAreaQRCode* b) { EXPECT_EQ(a->video(), b->video()); })},
        {"Text", KXAreaTypeText, filling<KXAreaText>([](KXAreaText* area) {
             // Tags, an ampersand and angle brackets inside HTML that itself goes into an XML
             // file: one round of escaping too many or too few changes the text.
             area->setHtml(QStringLiteral("<p><b>Sommer</b> am <i>See</i> &amp; &lt;mehr&gt;</p><p>zweite Zeile</p>"));
             area->setTextType(2);
             area->setSpotColorApplied(true);
         }),
         comparing<KXAreaText>([](const KXAreaText* a, const KXAreaText* b) {
             EXPECT_EQ(a->html(), b->html());
             // The plain text is compared beside the HTML, so both views of the content have to
             // agree after loading.
             EXPECT_EQ(a->text(), b->text());
             EXPECT_EQ(a->textType(), b->textType());
             EXPECT_EQ(a->spotColorApplied(), b->spotColorApplied());
         })},
        {"SecondTextKind", KXAreaTypeText2,
         filling<KXAreaText>([](KXAreaText* area) { area->setText(QStringLiteral("Zeile 1\n  Zeile 2 ")); }),
         comparing<KXAreaText>([](const KXAreaText* a, const KXAreaText* b) { EXPECT_EQ(a->text(), b->text()); })},
        {"Clipart", KXAreaTypeClipart,
         filling<KXAreaClipart>([](KXAreaClipart* area) { area->setConfiguredClipart(changedClipart(QStringLiteral("stern"), true)); }),
         comparing<KXAreaClipart>([](const KXAreaClipart* a, const KXAreaClipart* b) {
             EXPECT_EQ(a->configuredClipart(), b->configuredClipart());
         })},
        {"Calendarium", KXAreaTypeCalendarium, filling<KXAreaCalendarium>([](KXAreaCalendarium* area) {
             area->setMonth(QDate(2027, 3, 1));
             area->setCalendariumType(2);
             // The appearance is a value object, put together here and handed over in one call. It
             // is compared as a whole too, so each setting made here takes part.
             KXCalendariumAppearance appearance;
             appearance.setColorSchema(QStringLiteral("meer"));
             appearance.setFontSettings(QStringLiteral("DejaVu Serif"));
             appearance.setColumnHeadersList({QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi")});
             appearance.setOverrideShowCalendarWeek(true);
             area->setAppearance(appearance);
         }),
         comparing<KXAreaCalendarium>([](const KXAreaCalendarium* a, const KXAreaCalendarium* b) {
             EXPECT_EQ(a->month(), b->month());
             EXPECT_EQ(a->calendariumType(), b->calendariumType());
             EXPECT_EQ(a->appearance(), b->appearance());
         })},
        {"TileMap", KXAreaTypeTileMap, filling<KXAreaOsm>([](KXAreaOsm* area) {
             area->setGeoPositionRect(KXGeoPositionRect(KXGeoPosition(51.0, 6.5), KXGeoPosition(50.5, 7.25)));
             // A fractional zoom, which a file format storing whole steps would lose.
             area->setZoomSelector(KXOsmZoom(10.75));
             area->setStyling(KXOsmMapStyle(QStringLiteral("topo"), 512));
             area->setTrackSelection(twoTracks());
             area->setMask(KXDesignElementID(QStringLiteral("kreis")));
         }),
         comparing<KXAreaOsm>([](const KXAreaOsm* a, const KXAreaOsm* b) {
             EXPECT_EQ(a->geoPositionRect(), b->geoPositionRect());
             EXPECT_EQ(a->zoomSelector(), b->zoomSelector());
             EXPECT_EQ(a->styling(), b->styling());
             EXPECT_EQ(a->trackSelection(), b->trackSelection());
             EXPECT_EQ(a->mask(), b->mask());
         })},
        {"LegacyMap", KXAreaTypeLegacyMap, filling<KXAreaLocrMap>([](KXAreaLocrMap* area) {
             // The height of 600.5 needs a decimal place, and the query holds an ampersand, which
             // must be escaped in XML and come back as a single character.
             area->setMapConfig(KXLocrMapConfig(KXGeoPositionRect(KXGeoPosition(48.2, 16.3), KXGeoPosition(48.1, 16.5)),
                                                QSizeF(900, 600.5), QStringLiteral("q=wien&z=12")));
             area->setTrackSelection(twoTracks());
             area->setMask(KXDesignElementID(QStringLiteral("oval")));
         }),
         comparing<KXAreaLocrMapAbstract>([](const KXAreaLocrMapAbstract* a, const KXAreaLocrMapAbstract* b) {
             EXPECT_EQ(a->mapConfig(), b->mapConfig());
             EXPECT_EQ(a->trackSelection(), b->trackSelection());
             EXPECT_EQ(a->mask(), b->mask());
         })},
        {"LegacyMapBackground", KXAreaTypeLegacyMapBackground, filling<KXAreaLocrMapBackground>([](KXAreaLocrMapBackground* area) {
             // Negative coordinates and whole numbers such as 40, in contrast to the other legacy
             // map.
             area->setMapConfig(KXLocrMapConfig(KXGeoPositionRect(KXGeoPosition(40, -3.8), KXGeoPosition(39.9, -3.6)),
                                                QSizeF(2100, 2970), QString()));
         }),
         comparing<KXAreaLocrMapAbstract>([](const KXAreaLocrMapAbstract* a, const KXAreaLocrMapAbstract* b) {
             EXPECT_EQ(a->mapConfig(), b->mapConfig());
         })},
        {"SVG", KXAreaTypeSVG, filling<KXAreaSVG>([](KXAreaSVG* area) {
             area->setDesign(KXDesignElementID(QStringLiteral("ranke.svg")));
             area->setCssSheetName(QStringLiteral("gold"));
         }),
         comparing<KXAreaSVG>([](const KXAreaSVG* a, const KXAreaSVG* b) {
             EXPECT_EQ(a->design(), b->design());
             EXPECT_EQ(a->currentCssSheetName(), b->currentCssSheetName());
         })},
        {"SpineLogo", KXAreaTypeSpineLogo, filling<KXAreaSpineLogo>([](KXAreaSpineLogo*) {}),
         comparing<KXAreaSpineLogo>([](const KXAreaSpineLogo*, const KXAreaSpineLogo*) {})},
    };
    return kinds;
}

// What every kind keeps on the base: place, angle, decoration, custom
// colour and template layer.
void fillBase(KXAreaAbstract* area, int index)
{
    // The width 300/7 is 42.857142…, with no finite decimal form. Written with six digits it would
    // be read as 42.8571 and no longer compare equal. The index shifts x and height, so
    // neighbouring areas differ and a mix-up shows.
    area->setRect(QRectF(10.125 + index, 20.5, 300.0 / 7.0, 1e-3 + index));
    area->setAngle(-15 + index);
    KXBorderConfig border;
    border.setIsEnabled(true);
    border.setWidth(KXDistance(25));
    // Half-transparent on purpose: the alpha has to be stored beside the three colour parts.
    border.setColor(QColor(10, 20, 30, 128));
    area->setDecoration(KXAreaDecoration(border, KXShadowConfig(), 0.75));
    area->setCustomColor(QColor(1, 2, index));
    // Gives layer 0 to each third index and 4 to the rest: 1 and 2 get 4, 3 gets 0. A page with
    // several kinds therefore holds both values.
    area->setTemplateLayer(index % 3 ? 4 : 0);
    area->setAreaID(QStringLiteral("ID%1abcdefgh").arg(index));
}

// Compares what all kinds share, with exact expectations and no tolerance of its own. The
// functions in the table cover the content of one kind and are called beside this one.
void expectSameBase(const KXAreaAbstract* a, const KXAreaAbstract* b)
{
    EXPECT_EQ(a->areaType(), b->areaType());
    // Compares the actual class and not just the type number. This is what tells a reference area
    // from a plain SVG area, as both are of the same kind.
    EXPECT_EQ(a->metaObject(), b->metaObject());
    EXPECT_EQ(a->rect(), b->rect());
    EXPECT_EQ(a->angle(), b->angle());
    EXPECT_EQ(a->decoration(), b->decoration());
    EXPECT_EQ(a->customColor(), b->customColor());
    EXPECT_EQ(a->templateLayer(), b->templateLayer());
    EXPECT_EQ(a->areaID(), b->areaID());
    // The bounds are checked on their own, so the result does not depend on whether the
    // decoration's comparison includes them. The QR code entry sets them to 3 and 42.
    EXPECT_EQ(a->decoration().frameBounds(), b->decoration().frameBounds());
    EXPECT_EQ(a->hasContent(), b->hasContent());
}

// Serialises in memory, without a file. Comparing these bytes also catches differences in content
// that has no field comparison here.
QByteArray bytesOf(const KXModel& model)
{
    return KXModelSaver::toDocument(model).toByteArray();
}

// Takes the full way through a file: saver, parser, then a newly built model that the caller owns.
// A failed save gives null, so callers assert the result before they use it.
std::unique_ptr<KXModel> saveAndLoad(const KXModel& model, const QString& path)
{
    if (!KXModelSaver::save(model, path))
        return nullptr;
    return std::unique_ptr<KXModel>(
        KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path))));
}

class AreaKind : public ::testing::TestWithParam<AreaKindCase>
{
protected:
    // Each test instance gets a directory of its own, which is removed together with the fixture,
    // so the same file name can be used for each kind.
    QTemporaryDir dir;
};

TEST_P(AreaKind, EveryFieldSurvivesSavingAndLoadingAndASecondSaveWritesTheSameBytes)
{
    const AreaKindCase& kind = GetParam();
    KXModel model;
    KXPage* page = model.addScene()->addPage(8);
    KXAreaAbstract* area = page->addArea(kind.areaType);
    ASSERT_NE(area, nullptr);
    // The base comes first because it replaces the whole decoration. Called after the filling, it
    // would wipe out the frame bounds that the QR code entry puts there.
    fillBase(area, 1);
    kind.fill(area);
    // Comparing two truth values for inequality covers both sides: the spine logo must report no
    // content even when filled, and each other kind must report some.
    EXPECT_NE(area->hasContent(), kind.areaType == KXAreaTypeSpineLogo) << "a filled area shows something";

    const std::unique_ptr<KXModel> loaded = saveAndLoad(model, dir.filePath(QStringLiteral("p.vbk")));
    ASSERT_TRUE(loaded);
    // Stops here when the area was lost, because first() on an empty list below is not allowed.
    ASSERT_EQ(loaded->pages().first()->areas().size(), 1);
    const KXAreaAbstract* read = loaded->pages().first()->areas().first();
    expectSameBase(area, read);
    kind.expectSameContent(area, read);
    // Field checks cover only what they name. Equal bytes also show that the loaded model writes
    // nothing extra and leaves nothing out.
    EXPECT_EQ(bytesOf(*loaded), bytesOf(model));
}

// The name function turns each entry's name into part of the test name, so names must be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, AreaKind, ::testing::ValuesIn(areaKinds()),
                         [](const ::testing::TestParamInfo<AreaKindCase>& info) { return std::string(info.param.name); });

// An SVG area through which a page shows its template is read back as
// such, beside a plain design area of the same kind.
TEST(AreaKinds, ATemplatesReferenceAreaStaysOneAcrossSavingAndLoading)
{
    QTemporaryDir dir;
    KXModel model;
    KXPage* page = model.addScene()->addPage(8);
    KXAreaAbstract* plain = page->addArea(KXAreaTypeSVG);
    // The reference area is created here and handed over ready-made, because addArea() takes only
    // a type number and that number does not tell the two classes apart.
    KXAreaAbstract* reference = page->addPreparedArea(new KXAreaSVGReference);
    ASSERT_TRUE(plain && reference);
    // Both areas get the same base and the same design, so their class is the only thing that
    // distinguishes them in the checks below.
    for (KXAreaAbstract* area : {plain, reference}) {
        fillBase(area, 2);
        qobject_cast<KXAreaSVG*>(area)->setDesign(KXDesignElementID(QStringLiteral("ranke.svg")));
    }

    const std::unique_ptr<KXModel> loaded = saveAndLoad(model, dir.filePath(QStringLiteral("p.vbk")));
    ASSERT_TRUE(loaded);
    const KXAreaAbstractList read = loaded->pages().first()->areas();
    ASSERT_EQ(read.size(), 2);
    expectSameBase(plain, read.at(0));
    // The reads are matched by position, so this also requires that loading keeps the order in
    // which the areas were added.
    expectSameBase(reference, read.at(1));
    EXPECT_EQ(bytesOf(*loaded), bytesOf(model));
}

TEST(AreaKinds, AProductHoldingEveryKindIsWrittenTheSameAfterARoundTrip)
{
    QTemporaryDir dir;
    KXModel model;
    KXScene* scene = model.addScene();
    KXPage* page = scene->addPage(2);
    scene->addPage(4);
    int index = 0;
    for (const AreaKindCase& kind : areaKinds()) {
        KXAreaAbstract* area = page->addArea(kind.areaType);
        // The index grows with each kind, so no two areas share a rectangle, angle or ID. The
        // first gets angle -14 and ID1abcdefgh, the twelfth angle -3 and ID12abcdefgh.
        fillBase(area, ++index);
        kind.fill(area);
    }
    // An empty area of each kind, too: nothing it does not hold is invented.
    for (const AreaKindCase& kind : areaKinds())
        scene->rightPage()->addArea(kind.areaType);
    page->setDesignStyleID(KXDesignElementID(QStringLiteral("stil-7")));

    const std::unique_ptr<KXModel> loaded = saveAndLoad(model, dir.filePath(QStringLiteral("alle.vbk")));
    ASSERT_TRUE(loaded);
    // Joins the filled areas of the first page and the empty ones of the second into one list, in
    // the order of the table. The loaded model is joined the same way, so equal indexes mean the
    // same area.
    const KXAreaAbstractList written = model.pages().at(0)->areas() + model.pages().at(1)->areas();
    const KXAreaAbstractList read = loaded->pages().at(0)->areas() + loaded->pages().at(1)->areas();
    ASSERT_EQ(read.size(), written.size());
    for (int i = 0; i < written.size(); ++i) {
        expectSameBase(written.at(i), read.at(i));
        // Both pages were filled in table order, so the remainder gives the kind: with twelve
        // entries, index 14 is entry 2, the empty QR code. Inserting an area between the loops
        // would shift this.
        areaKinds().at(i % areaKinds().size()).expectSameContent(written.at(i), read.at(i));
    }
    EXPECT_EQ(loaded->pages().at(0)->designStyleID(), page->designStyleID());
    EXPECT_EQ(bytesOf(*loaded), bytesOf(model));
}

// Which of the area classes each kind is.
enum AreaClass {
    // One bit for each class, shared bases as well as final kinds, so the whole ancestry of an
    // area fits into one int and can be compared in a single step.
    WITH_CLIPART = 1 << 0,
    MASKABLE = 1 << 1,
    FOTO_CONTAINER = 1 << 2,
    FOTO_ABSTRACT = 1 << 3,
    FOTO = 1 << 4,
    FOTO_BACKGROUND = 1 << 5,
    QR_CODE = 1 << 6,
    CLIPART = 1 << 7,
    TEXT = 1 << 8,
    CALENDARIUM = 1 << 9,
    OSM = 1 << 10,
    LOCR_ABSTRACT = 1 << 11,
    LOCR = 1 << 12,
    LOCR_BACKGROUND = 1 << 13,
    SPINE_LOGO = 1 << 14,
    SVG = 1 << 15,
};

// Tries the cast to each listed class and sets the bit of those that succeed. As qobject_cast also
// succeeds for base classes, a photo yields 1 + 2 + 4 + 8 + 16 = 31: its own class and the four it
// builds on.
int classesOf(KXAreaAbstract* area)
{
    const std::vector<std::pair<int, bool>> casts = {
        {WITH_CLIPART, qobject_cast<KXAreaWithClipart*>(area) != nullptr},
        {MASKABLE, qobject_cast<KXAreaMaskable*>(area) != nullptr},
        {FOTO_CONTAINER, qobject_cast<KXAreaFotoContainer*>(area) != nullptr},
        {FOTO_ABSTRACT, qobject_cast<KXAreaFotoAbstract*>(area) != nullptr},
        {FOTO, qobject_cast<KXAreaFoto*>(area) != nullptr},
        {FOTO_BACKGROUND, qobject_cast<KXAreaFotoBackground*>(area) != nullptr},
        {QR_CODE, qobject_cast<KXAreaQRCode*>(area) != nullptr},
        {CLIPART, qobject_cast<KXAreaClipart*>(area) != nullptr},
        {TEXT, qobject_cast<KXAreaText*>(area) != nullptr},
        {CALENDARIUM, qobject_cast<KXAreaCalendarium*>(area) != nullptr},
        {OSM, qobject_cast<KXAreaOsm*>(area) != nullptr},
        {LOCR_ABSTRACT, qobject_cast<KXAreaLocrMapAbstract*>(area) != nullptr},
        {LOCR, qobject_cast<KXAreaLocrMap*>(area) != nullptr},
        {LOCR_BACKGROUND, qobject_cast<KXAreaLocrMapBackground*>(area) != nullptr},
        {SPINE_LOGO, qobject_cast<KXAreaSpineLogo*>(area) != nullptr},
        {SVG, qobject_cast<KXAreaSVG*>(area) != nullptr},
    };
    int result = 0;
    for (const auto& cast : casts)
        result |= cast.second ? cast.first : 0;
    return result;
}

struct CastCase {
    const char* name;
    int areaType;
    // The exact set of AreaClass bits, bases included; a bit too many fails just like one too few.
    int classes;
};

void PrintTo(const CastCase& cast, std::ostream* out)
{
    *out << cast.name;
}

class AreaCast : public ::testing::TestWithParam<CastCase>
{
};

TEST_P(AreaCast, EachKindIsExactlyTheClassesItsCallersExpect)
{
    // The area belongs to no page here, so the smart pointer has to delete it.
    const std::unique_ptr<KXAreaAbstract> area(KXModelFactory::createArea(GetParam().areaType));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->areaType(), GetParam().areaType);
    // Equality, not a test for single bits: code elsewhere that branches on a cast would be
    // affected just as much by a class gained as by one lost.
    EXPECT_EQ(classesOf(area.get()), GetParam().classes);
}

// The four bases shared by photo, photo background and QR code, with the value 1 + 2 + 4 + 8 = 15.
// Each of the three kinds adds only its own bit.
const int PHOTO_BASES = WITH_CLIPART | MASKABLE | FOTO_CONTAINER | FOTO_ABSTRACT;

// Maps share the clipart and mask bases with photos but not the photo container, so code that
// casts to the container passes them by. The tile map, for instance, is 1 + 2 + 1024 = 1027.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AreaCast,
    ::testing::Values(CastCase{"Photo", KXAreaTypePhoto, PHOTO_BASES | FOTO},
                      CastCase{"PhotoBackground", KXAreaTypePhotoBackground, PHOTO_BASES | FOTO_BACKGROUND},
                      CastCase{"QRCode", KXAreaTypeQRCode, PHOTO_BASES | QR_CODE},
                      CastCase{"TileMapIsMaskableButHoldsNoPhoto", KXAreaTypeTileMap, WITH_CLIPART | MASKABLE | OSM},
                      CastCase{"Clipart", KXAreaTypeClipart, WITH_CLIPART | CLIPART},
                      CastCase{"TextIsNeitherPhotoNorClipart", KXAreaTypeText, TEXT},
                      CastCase{"SecondTextKind", KXAreaTypeText2, TEXT},
                      CastCase{"Calendarium", KXAreaTypeCalendarium, CALENDARIUM},
                      CastCase{"LegacyMap", KXAreaTypeLegacyMap, WITH_CLIPART | MASKABLE | LOCR_ABSTRACT | LOCR},
                      CastCase{"LegacyMapBackground", KXAreaTypeLegacyMapBackground, WITH_CLIPART | MASKABLE | LOCR_ABSTRACT | LOCR_BACKGROUND},
                      CastCase{"SpineLogo", KXAreaTypeSpineLogo, SPINE_LOGO},
                      CastCase{"SVG", KXAreaTypeSVG, SVG}),
    [](const ::testing::TestParamInfo<CastCase>& info) { return std::string(info.param.name); });

TEST(AreaKinds, KindsTheModelDoesNotKnowMakeNoArea)
{
    // Besides unused single numbers the list holds 0, the combination 6 and -1, which has all bits
    // set. A lookup that tested bits instead of comparing the whole number could accept some of
    // these.
    for (int unknown : {0, 1, 6, 128, 1024, 0x8000, -1}) {
        EXPECT_EQ(KXModelFactory::createArea(unknown), nullptr) << unknown;
        EXPECT_FALSE(KXModelFactory::isKnownAreaType(unknown)) << unknown;
    }
}

// One change of one kind of content, made inside a macro of the product.
struct ContentChangeCase {
    const char* name;
    int areaType;
    // Has to alter something areaKinds() filled in, or the file stays the same and the test stops
    // at its check for a visible change.
    std::function<void(KXAreaAbstract*)> change;
};

void PrintTo(const ContentChangeCase& change, std::ostream* out)
{
    *out << change.name;
}

// Wraps a change for one area class with filling(), so a wrong class is reported as a failure
// instead of being dereferenced. T may be KXAreaAbstract for changes that any kind can take.
template <class T>
ContentChangeCase changeOf(const char* name, int areaType, std::function<void(T*)> change)
{
    return ContentChangeCase{name, areaType, filling<T>(std::move(change))};
}

class ContentUndo : public ::testing::TestWithParam<ContentChangeCase>
{
};

TEST_P(ContentUndo, UndoAndRedoGiveBackTheIdenticalFile)
{
    KXModel model;
    KXScene* scene = model.addScene();
    KXPage* page = scene->addPage(2);
    int index = 0;
    KXAreaAbstract* target = nullptr;
    // The page holds all kinds, not just the one to be changed. As the whole file is compared
    // afterwards, an undo that disturbs a neighbour fails too.
    for (const AreaKindCase& kind : areaKinds()) {
        KXAreaAbstract* area = page->addArea(kind.areaType);
        fillBase(area, ++index);
        kind.fill(area);
        // Takes the first area of the wanted kind; the others stay untouched.
        if (kind.areaType == GetParam().areaType && !target)
            target = area;
    }
    ASSERT_NE(target, nullptr);
    // Drops the steps recorded while the page was built. Otherwise the count below would not be 1.
    model.undoController()->clearUndoStack();
    const QByteArray before = bytesOf(model);

    KXMacroListOfCommands macro(&model);
    // Between begin and end, a change may consist of several commands, as when text is typed: they
    // must still add up to one step for the user.
    macro.beginMacro();
    GetParam().change(target);
    macro.endMacro();
    const QByteArray after = bytesOf(model);
    // Without this check a change that does nothing would pass the rest, since undo and redo would
    // trivially give the same bytes.
    ASSERT_NE(after, before) << "the change shows in the file";
    EXPECT_EQ(model.undoController()->steps(), 1);

    model.undoController()->undo();
    EXPECT_EQ(bytesOf(model), before);
    // Redo must lead to the exact state after the change, so a command has to keep the new value
    // as well as the old one.
    model.undoController()->redo();
    EXPECT_EQ(bytesOf(model), after);
}

// Each value differs from the one in the table, for instance zoom 3 after 1.5, rotation 180 after
// 90 and text role 4 after 2. When an entry in the table changes, make sure that the values here
// still differ from it.
INSTANTIATE_TEST_SUITE_P(
    Changes, ContentUndo,
    ::testing::Values(
        changeOf<KXAreaFoto>("PhotoReplaced", KXAreaTypePhoto, [](KXAreaFoto* a) { a->setFoto(KXFoto(QStringLiteral("/fotos/neu.jpg"))); }),
        changeOf<KXAreaFoto>("PhotoMovedInItsFrame", KXAreaTypePhoto, [](KXAreaFoto* a) { a->setContentOffset(QPointF(-0.3, 0.1)); }),
        changeOf<KXAreaFoto>("PhotoZoomed", KXAreaTypePhoto, [](KXAreaFoto* a) { a->setContentZoom(3); }),
        changeOf<KXAreaFoto>("PhotoTurned", KXAreaTypePhoto, [](KXAreaFoto* a) { a->setContentRotation(180); }),
        changeOf<KXAreaFoto>("CorrectionOff", KXAreaTypePhoto, [](KXAreaFoto* a) { a->setABK(false); }),
        changeOf<KXAreaFoto>("OptimisationsChanged", KXAreaTypePhoto, [](KXAreaFoto* a) { a->setABOUsage(2); }),
        changeOf<KXAreaFoto>("MaskTakenOff", KXAreaTypePhoto, [](KXAreaFoto* a) { a->removeMask(); }),
        changeOf<KXAreaFoto>("FrameChanged", KXAreaTypePhoto,
                             [](KXAreaFoto* a) { a->setConfiguredClipart(KXConfiguredDecoration(KXDesignElementID(QStringLiteral("gold")))); }),
        changeOf<KXAreaFoto>("PhotoEmptied", KXAreaTypePhoto, [](KXAreaFoto* a) { a->clearContent(); }),
        changeOf<KXAreaQRCode>("VideoReplaced", KXAreaTypeQRCode, [](KXAreaQRCode* a) { a->setVideo(KXFoto(QStringLiteral("/fotos/b.mp4"))); }),
        changeOf<KXAreaText>("TextFormatted", KXAreaTypeText, [](KXAreaText* a) { a->setHtml(QStringLiteral("<p><u>neu</u></p>")); }),
        changeOf<KXAreaText>("TextTyped", KXAreaTypeText, [](KXAreaText* a) {
            // The cursor is placed explicitly, so the words go in at the start and the result does
            // not depend on where an earlier edit left it.
            a->setTextCursor(0);
            a->insertText(QStringLiteral("Ein "));
        }),
        changeOf<KXAreaText>("TextRole", KXAreaTypeText, [](KXAreaText* a) { a->setTextType(4); }),
        changeOf<KXAreaText>("TextSpotColourOff", KXAreaTypeText, [](KXAreaText* a) { a->setSpotColorApplied(false); }),
        changeOf<KXAreaClipart>("ClipartSpotColourOff", KXAreaTypeClipart, [](KXAreaClipart* a) { a->setUsesSpotColor(false); }),
        changeOf<KXAreaClipart>("ClipartReplaced", KXAreaTypeClipart,
                                [](KXAreaClipart* a) { a->setConfiguredClipart(KXConfiguredDecoration(KXDesignElementID(QStringLiteral("mond")))); }),
        changeOf<KXAreaCalendarium>("CalendarMonth", KXAreaTypeCalendarium, [](KXAreaCalendarium* a) { a->setMonth(QDate(2027, 4, 1)); }),
        changeOf<KXAreaCalendarium>("CalendarColours", KXAreaTypeCalendarium, [](KXAreaCalendarium* a) {
            // Starts from the area's present appearance and changes one setting, so fonts and
            // column headers stay as filled and only the colour schema differs.
            KXCalendariumAppearance appearance = a->appearance();
            appearance.setColorSchema(QStringLiteral("wald"));
            a->setAppearance(appearance);
        }),
        changeOf<KXAreaOsm>("MapSection", KXAreaTypeTileMap, [](KXAreaOsm* a) {
            a->setGeoPositionRect(KXGeoPositionRect(KXGeoPosition(1, 1), KXGeoPosition(0, 2)));
        }),
        changeOf<KXAreaOsm>("MapZoom", KXAreaTypeTileMap, [](KXAreaOsm* a) { a->setZoomSelector(KXOsmZoom(3)); }),
        changeOf<KXAreaOsm>("MapStyle", KXAreaTypeTileMap, [](KXAreaOsm* a) { a->setStyling(KXOsmMapStyle(QStringLiteral("hell"))); }),
        changeOf<KXAreaOsm>("MapTracks", KXAreaTypeTileMap, [](KXAreaOsm* a) { a->setTrackSelection(KXGPXTrackSelection()); }),
        changeOf<KXAreaLocrMap>("LegacyMapSection", KXAreaTypeLegacyMap, [](KXAreaLocrMap* a) { a->setMapConfig(KXLocrMapConfig()); }),
        changeOf<KXAreaSVG>("DesignSheet", KXAreaTypeSVG, [](KXAreaSVG* a) { a->setCssSheetName(QStringLiteral("silber")); }),
        changeOf<KXAreaAbstract>("CustomColour", KXAreaTypeClipart, [](KXAreaAbstract* a) { a->setCustomColor(QColor(9, 9, 9)); }),
        changeOf<KXAreaAbstract>("Moved", KXAreaTypeSpineLogo, [](KXAreaAbstract* a) { a->setRect(a->rect().translated(5, 5)); })),
    [](const ::testing::TestParamInfo<ContentChangeCase>& info) { return std::string(info.param.name); });

TEST(AreaKinds, AFileOfThePreviousFormatOpensWithItsContentAndIsWrittenInTheNewForm)
{
    QFile fixture(KXTestPaths::source(QStringLiteral("tests/platform/KXModel/data/version1.vbk")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray old = fixture.readAll();
    // Guards the fixture itself: were it saved again in the new form, with the path in an element
    // of its own, the test would pass without reading any old content.
    ASSERT_TRUE(old.contains(">/fotos/strand.jpg</area>")) << "the fixture keeps the old form";
    QTemporaryDir dir;
    // The test loads a copy in the temporary directory, so the fixture in the source tree is only
    // ever opened for reading.
    const QString path = dir.filePath(QStringLiteral("alt.vbk"));
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(old);
    // Closing flushes the buffered data. The loader opens the file by its path and could otherwise
    // find it incomplete.
    copy.close();

    const std::unique_ptr<KXModel> model(KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path))));
    ASSERT_TRUE(model);
    const KXAreaAbstractList areas = model->pages().at(0)->areas() + model->pages().at(1)->areas();
    // The checks below pick areas by their place in the joined list of both pages, so the count
    // has to be right before the first access.
    ASSERT_EQ(areas.size(), 6);
    auto* photo = qobject_cast<KXAreaFoto*>(areas.at(0));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->foto(), KXFoto(QStringLiteral("/fotos/strand.jpg")));
    EXPECT_TRUE(photo->abkEnabled());
    EXPECT_EQ(photo->determineKXABOUsage(), 3);
    EXPECT_EQ(photo->decoration().alpha(), 0.5);
    EXPECT_EQ(photo->decoration().borderConfig().color(), QColor(10, 20, 30));
    EXPECT_EQ(photo->angle(), 5);
    auto* text = qobject_cast<KXAreaText*>(areas.at(1));
    ASSERT_NE(text, nullptr);
    // Two paragraphs of formatted text become two lines of plain text, joined by a line break.
    EXPECT_EQ(text->text(), QStringLiteral("Sommer am See\nzweite Zeile"));
    EXPECT_TRUE(text->spotColorApplied());
    EXPECT_EQ(text->customColor(), QColor(1, 2, 3));
    EXPECT_EQ(text->templateLayer(), 4);
    auto* clipart = qobject_cast<KXAreaClipart*>(areas.at(2));
    ASSERT_NE(clipart, nullptr);
    EXPECT_EQ(clipart->abstractDecorationDesignElementID().toString(), QStringLiteral("herz"));
    auto* qr = qobject_cast<KXAreaQRCode*>(areas.at(3));
    ASSERT_NE(qr, nullptr);
    EXPECT_EQ(qr->video(), KXFoto(QStringLiteral("/fotos/urlaub.mp4")));
    EXPECT_NE(qobject_cast<KXAreaOsm*>(areas.at(4)), nullptr);
    EXPECT_NE(qobject_cast<KXAreaCalendarium*>(areas.at(5)), nullptr);
    // The background photo is not among the six areas of the list and has to be reached through
    // its page.
    EXPECT_EQ(model->pages().at(1)->backgroundArea()->foto(), KXFoto(QStringLiteral("/fotos/himmel.jpg")));

    // Written again, the content is in the new form, and reads back the same.
    const QByteArray written = bytesOf(*model);
    // The two checks belong together: the photo is now an element of its own, and its path no
    // longer stands as bare text inside the area.
    EXPECT_TRUE(written.contains("<foto ")) << written.toStdString();
    EXPECT_FALSE(written.contains(">/fotos/strand.jpg<")) << written.toStdString();
    const std::unique_ptr<KXModel> again = saveAndLoad(*model, dir.filePath(QStringLiteral("neu.vbk")));
    ASSERT_TRUE(again);
    const KXAreaAbstractList reread = again->pages().at(0)->areas() + again->pages().at(1)->areas();
    for (int i = 0; i < areas.size(); ++i)
        expectSameBase(areas.at(i), reread.at(i));
    EXPECT_EQ(qobject_cast<KXAreaText*>(reread.at(1))->text(), text->text());
    // The first writing turned the old form into the new one; from then on a further round trip
    // must change nothing.
    EXPECT_EQ(bytesOf(*again), written);
}

}

TEST(AreaKinds, AnAreaOfAnUnknownKindIsLeftOutAndNamedWhileTheOthersOpen)
{
    // The unknown area stands between two known ones, so the test shows that loading goes on after
    // it and does not merely stop there.
    const QByteArray file = "<product version=\"2\" articleid=\"1001\"><scene><page type=\"8\">"
                            "<area type=\"2\" x=\"1\" y=\"2\" width=\"3\" height=\"4\" angle=\"0\"><foto path=\"/fotos/a.jpg\"/></area>"
                            "<area type=\"65536\" x=\"1\" y=\"2\" width=\"3\" height=\"4\" angle=\"0\"><neu/></area>"
                            "<area type=\"32\" x=\"1\" y=\"2\" width=\"3\" height=\"4\" angle=\"0\"><text>Hallo</text></area>"
                            "</page></scene></product>";
    QDomDocument document;
    ASSERT_TRUE(document.setContent(file));
    // Declared outside the block below, because the model and the list of warnings are needed
    // after the capture has ended.
    std::unique_ptr<KXModel> model;
    QStringList warnings;
    {
        // Must exist before the model is built, as the warning arises during loading. The block
        // limits the capture to this one call.
        KXWarningCapture capture;
        // The parsed element goes straight to the controller, without a file on disk.
        model.reset(KXModelLoadController::createModel(document.documentElement()));
        warnings = capture.warnings();
    }

    ASSERT_TRUE(model);
    const KXAreaAbstractList areas = model->pages().first()->areas();
    // The unknown area leaves no gap or null entry behind: the text area, third in the file, moves
    // up to index 1.
    ASSERT_EQ(areas.size(), 2);
    EXPECT_EQ(areas.at(0)->foto(), KXFoto(QStringLiteral("/fotos/a.jpg")));
    EXPECT_EQ(qobject_cast<KXAreaText*>(areas.at(1))->text(), QStringLiteral("Hallo"));
    // The whole list is compared, so a second warning, for example about one of the known areas,
    // would fail as well.
    EXPECT_EQ(warnings, QStringList{QStringLiteral("project file: an area of unknown kind 65536 is left out")});
}
