/*
 * Checks that the photos in a book built by the assistant follow the preferences for optimising,
 * red-eye correction and frame fitting, and that a rebuild keeps what they had. A test sets the
 * preferences, writes JPEG files with flash data, adds them to the assistant's book and calls
 * buildBook with a page-count command. It then reads the result from the photo areas of the
 * product and from the recorded prompts. The preferences are shared settings and have to be in
 * place before the build.
 */
#include "KXAssistantBookFixture.h"

#include "KXAreaFotoAbstract.h"
#include "KXAreaType.h"
#include "KXEditorSettings.h"
#include "KXExifPhotos.h"
#include "KXModelSettings.h"
#include "KXPage.h"
#include "KXPhotoPreferencesKept.h"
#include "KXUndoCommandSetPageCount.h"

#include <QTemporaryDir>

namespace {
const QString THE_RED_EYE_QUESTION = QStringLiteral("DlgRemoveRedEye");
const int THE_PAGE_COUNT_TAB = 20;
// KXDecision: the combo boxes' entries ask, yes, no.
const int ASK = 0;
const int YES = 1;
const int NO = 2;
// Panoramas: no layout's frame has their shape by itself.
const QSize PANORAMA(900, 300);
// Must stay the quotient of PANORAMA's sides, 900 / 300.
const double PANORAMA_RATIO = 3.0;

struct RulesCase
{
    const char* name;
    bool optimiseNewPhotos;
    int redEyeDecision;
    // Handed unchanged to setAdjustBoxesToFotos; of the table's values only 0 is expected to give
    // frames in the photo's shape.
    int fitting;
    bool optimised;
    bool redEyesRemoved;
    bool framesOfThePhotosShape;
};

// Allows one percent of deviation: the ratio must lie between 2.97 and 3.03, so a frame computed
// in fractions still matches.
bool ofThePanoramasShape(const QRectF& frame)
{
    return qAbs(frame.width() / frame.height() - PANORAMA_RATIO) < 0.01 * PANORAMA_RATIO;
}
}

class AssistantNewFotos : public KXAssistantBookFixture
{
protected:
    // Work left over from an earlier test is waited for before the base class sets up a new book.
    // The two preferences fixed here do not vary in the tests, so a stored value cannot change
    // their outcome.
    void SetUp() override
    {
        waitUntilNothingIsScheduled();
        KXAssistantBookFixture::SetUp();
        KXAutoBookSettings::instance()->setLastUsedPageCount(-1);
        KXEditorSettings::instance()->setSwitchOffABKForPhotoShop(KXDecision(NO));
        assistant()->setRunning(true);
        raise(THE_PAGE_COUNT_TAB);
    }

    // Camera photos taken with flash.
    KXFotoList flashPhotos(int count)
    {
        KXFotoList list;
        for (int i = 0; i < count; ++i) {
            const QString path =
                KXExifPhotos::writeJpeg(folder.filePath(QStringLiteral("IMG_%1.jpg").arg(i)), PANORAMA);
            KXExifPhotos::writeExif(path, "Exif.Photo.Flash", "25");
            // The index becomes the minute, padded to two digits, so photo 3 is taken at 10:03:00
            // and no two share a time. That gives valid times for up to 60 photos.
            KXExifPhotos::writeExif(path, "Exif.Photo.DateTimeOriginal",
                                    QStringLiteral("2024:07:14 10:%1:00").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData());
            list << KXFoto(path);
        }
        return list;
    }

    // Areas without a valid photo are skipped, as a layout can have frames that stayed empty. The
    // list describes the book at the time of the call, so it is fetched again after each build.
    QList<KXAreaFotoAbstract*> placedPhotos() const
    {
        QList<KXAreaFotoAbstract*> placed;
        for (KXAreaFotoAbstract* area : product->pages().areas(KXAreaTypePhoto).filter<KXAreaFotoAbstract>()) {
            if (area->foto().isValid())
                placed << area;
        }
        return placed;
    }

    // A member, so that the photo files exist for the whole test; QTemporaryDir removes them when
    // the fixture is destroyed.
    QTemporaryDir folder;
    KXPhotoPreferencesKept kept;
};

class AssistantRules : public AssistantNewFotos, public ::testing::WithParamInterface<RulesCase>
{
};

// The photos of the assistant's book come in as photos put in by hand do:
// fitted, optimised and corrected for red eyes as the preferences say.
TEST_P(AssistantRules, ThePhotosOfTheBuiltBookFollowThePhotoPreferences)
{
    const RulesCase& c = GetParam();
    KXModelSettings::instance()->setDefaultABKSetting(c.optimiseNewPhotos);
    KXEditorSettings::instance()->setRemoveRedEyeDecision(KXDecision(c.redEyeDecision));
    KXEditorSettings::instance()->setAdjustBoxesToFotos(c.fitting, KXPhotoPreferencesKept::PHOTO_BOOKS);
    book()->addFotos(flashPhotos(6));

    assistant()->buildBook(new KXUndoCommandSetPageCount(book(), 26), true);

    const QList<KXAreaFotoAbstract*> placed = placedPhotos();
    // At least six, because a photo may fill more than one area. The check also keeps the loop
    // below from passing on an empty book.
    ASSERT_GE(placed.size(), 6);
    int shaped = 0;
    for (const KXAreaFotoAbstract* area : placed) {
        EXPECT_EQ(area->abkEnabled(), c.optimised) << area->foto().path().toStdString();
        EXPECT_EQ(area->redEyesRemoved(), c.redEyesRemoved) << area->foto().path().toStdString();
        shaped += ofThePanoramasShape(area->rect()) ? 1 : 0;
    }
    // All or none: a book where only some frames took the panorama's shape fails in every case.
    EXPECT_EQ(shaped, c.framesOfThePhotosShape ? placed.size() : 0);
    EXPECT_TRUE(KXPromptScript::promptsNamed(THE_RED_EYE_QUESTION).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, AssistantRules,
    ::testing::Values(RulesCase{"OptimisedCorrectedAndFramesTakeThePhotosShape", true, YES, 0, true, true, true},
                      RulesCase{"NeitherOptimisedNorCorrectedFramesKept", false, NO, 6, false, false, false},
                      RulesCase{"CentredInTheLayoutsFrames", true, NO, 1, true, false, false}),
    [](const ::testing::TestParamInfo<RulesCase>& info) { return std::string(info.param.name); });

// A photo the book showed before keeps what it had when the book is built
// anew: no question a second time, and the user's choice stays.
TEST_F(AssistantNewFotos, ARebuildKeepsWhatThePhotosHadAndAsksNoMore)
{
    KXModelSettings::instance()->setDefaultABKSetting(true);
    KXEditorSettings::instance()->setRemoveRedEyeDecision(KXDecision(ASK));
    // Saying yes to each question makes the correction a user's answer, which the rebuild then has
    // to remember.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::Yes); });
    const KXFotoList photos = flashPhotos(4);
    book()->addFotos(photos);
    assistant()->buildBook(new KXUndoCommandSetPageCount(book(), 26), true);
    // One question for each photo, four here, which proves that the first build did ask.
    ASSERT_EQ(KXPromptScript::promptsNamed(THE_RED_EYE_QUESTION).size(), photos.size());
    for (KXAreaFotoAbstract* area : placedPhotos()) {
        // Goes against the default of optimising set above, so the rebuild can be seen to keep a
        // choice instead of applying the preference again.
        if (area->foto() == photos.first())
            area->applyABK(false);
    }
    // Forgets the questions of the first build, so that the check below sees only those of the
    // second.
    KXRequest::clearRecording();

    assistant()->buildBook(new KXUndoCommandSetPageCount(book(), 30), true);

    EXPECT_TRUE(KXPromptScript::promptsNamed(THE_RED_EYE_QUESTION).isEmpty());
    const QList<KXAreaFotoAbstract*> placed = placedPhotos();
    ASSERT_GE(placed.size(), photos.size());
    for (const KXAreaFotoAbstract* area : placed) {
        // Only the first photo is expected without optimisation, in whichever areas it now
        // appears.
        EXPECT_EQ(area->abkEnabled(), area->foto() != photos.first()) << area->foto().path().toStdString();
        EXPECT_TRUE(area->redEyesRemoved());
    }
}
