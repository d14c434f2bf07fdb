/*
 * Runs photos through the editor's insertion and checks the state they end up in: image
 * optimisation, red-eye removal, and zoom, offset and frame shape. A test first writes its
 * preferences into the settings singletons, then creates a frame on the left page and a JPEG in a
 * temporary folder, calls addFotos and inspects the area that shows the photo. Prompts are
 * answered by a scripted answerer and read back from the recording. Preferences, selection and
 * page lock have to be in place before the photo is added.
 */
#include "KXAreaFotoAbstract.h"
#include "KXAutoLayoutController.h"
#include "KXEditorAreaFixture.h"
#include "KXEditorSettings.h"
#include "KXExifPhotos.h"
#include "KXModelSettings.h"
#include "KXOperationMoveContentToOptimumPositions.h"
#include "KXPhotoPreferencesKept.h"
#include "KXPromptScript.h"

#include <QTemporaryDir>

namespace {
const QString EDITED_QUESTION = QStringLiteral("DlgSwitchOffABKForPhotoShop");
const QString RED_EYE_QUESTION = QStringLiteral("DlgRemoveRedEye");
// KXDecision: the combo boxes' entries ask, yes, no.
const int ASK = 0;
const int YES = 1;
const int NO = 2;

// The fields down to intoASelectedFrame are input, the last three are the expected result. The
// table fills them by position, so a new field also needs its place in each row.
struct NewFotoCase
{
    const char* name;
    bool optimiseNewPhotos;
    int editedRule;
    int redEyeDecision;
    // Null leaves the EXIF Software entry out of the file.
    const char* software;
    bool flash;
    // One answer serves whatever prompt comes up, so a case can't answer the two questions
    // differently.
    bool answerYes;
    bool intoASelectedFrame;
    bool optimised;
    bool redEyesRemoved;
    // Compared as a list, so number and order of the questions count; empty means that neither may
    // appear.
    QStringList questions;
};

}

class NewFotos : public KXEditorAreaFixture
{
protected:
    // The base fixture comes first, since editor is used right after it. Automatic layout is
    // turned off in the settings and on the controller, as the tests compare exact frames.
    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        KXEditorSettings::instance()->setAutoLayoutEnabled(false);
        editor->autoLayoutController()->setActive(false);
    }

    // A camera's JPEG with the EXIF entries of the case.
    KXFoto photo(const NewFotoCase& c)
    {
        // The fixed file name is enough because googletest builds a new fixture, and with it a new
        // folder, for each test. The flash values 25 and 24 differ in bit 0 alone, which EXIF uses
        // for "flash fired".
        const QString path = KXExifPhotos::writeJpeg(folder.filePath(QStringLiteral("neu.jpg")), QSize(1500, 1000));
        if (c.software)
            KXExifPhotos::writeExif(path, "Exif.Image.Software", c.software);
        // Flash: 0x19 fired in automatic mode, 0x18 not fired.
        KXExifPhotos::writeExif(path, "Exif.Photo.Flash", c.flash ? "25" : "24");
        return KXFoto(path);
    }

    // Other prompts are skipped, so an unrelated message doesn't change the comparison with the
    // expected questions.
    QStringList questionsAsked() const
    {
        QStringList asked;
        for (const KXPrompt& prompt : KXRequest::recordedPrompts()) {
            if (prompt.objectName == EDITED_QUESTION || prompt.objectName == RED_EYE_QUESTION)
                asked << prompt.objectName;
        }
        return asked;
    }

    // The directory is deleted with this object. As a member it keeps the JPEG on disk through
    // insertion and undo.
    QTemporaryDir folder;
    KXPhotoPreferencesKept kept;
};

class NewFotoPreferences : public NewFotos, public ::testing::WithParamInterface<NewFotoCase>
{
};

// The photo preferences decide what a photo put into the product starts
// with, whether it fills a frame or gets a frame of its own.
TEST_P(NewFotoPreferences, DecideTheOptimisationAndTheRedEyesOfAnAddedPhoto)
{
    const NewFotoCase& c = GetParam();
    KXModelSettings::instance()->setDefaultABKSetting(c.optimiseNewPhotos);
    KXEditorSettings::instance()->setSwitchOffABKForPhotoShop(KXDecision(c.editedRule));
    KXEditorSettings::instance()->setRemoveRedEyeDecision(KXDecision(c.redEyeDecision));
    const bool yes = c.answerYes;
    // The answer is captured by value, so the stored answerer doesn't depend on a local of this
    // test.
    KXRequest::setAnswerer([yes](const KXPrompt&) { return KXPromptAnswer::pressed(yes ? QMessageBox::Yes : QMessageBox::No); });
    // The frame exists in both variants. If it isn't selected, the photo must land in a different
    // area, which the comparison with frame below checks.
    KXAreaAbstract* frame = area(left, {10, 10, 400, 300});
    if (c.intoASelectedFrame)
        select({frame});
    const KXFoto added = photo(c);

    editor->addFotos(KXFotoList{added});

    const KXAreaAbstractList showing = scene->areas().filter(added);
    // Stops the test here if no area shows the photo, because first() needs a non-empty list.
    ASSERT_EQ(showing.size(), 1);
    EXPECT_EQ(showing.first() == frame, c.intoASelectedFrame);
    auto* filled = qobject_cast<KXAreaFotoAbstract*>(showing.first());
    ASSERT_TRUE(filled);
    EXPECT_EQ(filled->abkEnabled(), c.optimised);
    EXPECT_EQ(filled->redEyesRemoved(), c.redEyesRemoved);
    EXPECT_EQ(questionsAsked(), c.questions);
    // Both are part of putting the photo in: one undo takes all back.
    undo();
    EXPECT_TRUE(scene->areas().filter(added).isEmpty());
}

// The edited rule answers "switch it off?": YES gives an unoptimised photo, NO leaves it
// optimised, ASK follows the prompt. NewPhotosNotOptimised names an image editor and still expects
// no question, as there is nothing to switch off. "Ver.1.00" must not count as an editor; the
// scripted Yes would otherwise turn the optimisation off. No row combines editing software with
// flash, so the order of the two questions is not covered.
INSTANTIATE_TEST_SUITE_P(
    Preferences, NewFotoPreferences,
    ::testing::Values(
        NewFotoCase{"NewPhotosOptimised", true, ASK, NO, nullptr, false, true, true, true, false, {}},
        NewFotoCase{"NewPhotosNotOptimised", false, ASK, NO, "Adobe Photoshop 24.0", false, true, true, false, false, {}},
        NewFotoCase{"AFrameOfItsOwnOptimised", true, ASK, NO, nullptr, false, true, false, true, false, {}},
        NewFotoCase{"EditedPhotoAskedAndSwitchedOff", true, ASK, NO, "Adobe Photoshop 24.0", false, true, true, false,
                    false, {EDITED_QUESTION}},
        NewFotoCase{"EditedPhotoAskedAndKeptOn", true, ASK, NO, "GIMP 2.10.34", false, false, true, true, false,
                    {EDITED_QUESTION}},
        NewFotoCase{"EditedPhotoAlwaysOff", true, YES, NO, "Adobe Lightroom Classic", false, true, true, false, false, {}},
        NewFotoCase{"EditedPhotoAlwaysOn", true, NO, NO, "darktable 4.6", false, true, true, true, false, {}},
        NewFotoCase{"ACamerasFirmwareIsNoImageEditor", true, ASK, NO, "Ver.1.00", false, true, true, true, false, {}},
        NewFotoCase{"FlashPhotoAlwaysCorrected", false, ASK, YES, nullptr, true, true, true, false, true, {}},
        NewFotoCase{"FlashPhotoAskedAndCorrected", false, ASK, ASK, nullptr, true, true, false, false, true,
                    {RED_EYE_QUESTION}},
        NewFotoCase{"FlashPhotoAskedAndLeft", false, ASK, ASK, nullptr, true, false, true, false, false,
                    {RED_EYE_QUESTION}},
        NewFotoCase{"FlashPhotoNeverCorrected", false, ASK, NO, nullptr, true, true, true, false, false, {}},
        NewFotoCase{"WithoutFlashNoQuestion", false, ASK, ASK, nullptr, false, true, true, false, false, {}}),
    [](const ::testing::TestParamInfo<NewFotoCase>& info) { return std::string(info.param.name); });

// A photo moved in by copy and paste keeps what it had: the rules are for
// photos that come into the product.
TEST_F(NewFotos, APastedPhotoKeepsItsOwnOptimisation)
{
    // The default is the opposite of what the photo gets below. A paste that applied the rules for
    // new photos would turn the copy's optimisation on and fail.
    KXModelSettings::instance()->setDefaultABKSetting(true);
    KXAreaAbstract* frame = area(left, {10, 10, 400, 300}, KXAreaTypePhoto, QStringLiteral("/fotos/a.jpg"));
    auto* photoArea = qobject_cast<KXAreaFotoAbstract*>(frame);
    ASSERT_TRUE(photoArea);
    photoArea->applyABK(false);
    select({frame});
    editor->clipboardCopy();
    select({});

    editor->clipboardPaste();

    const KXAreaAbstractList copies = scene->areas().filter(KXFoto(QStringLiteral("/fotos/a.jpg")));
    // Original and copy show the same photo, hence two areas; the loop checks both, so the
    // original must stay unchanged too.
    ASSERT_EQ(copies.size(), 2);
    for (KXAreaAbstract* copy : copies)
        EXPECT_FALSE(copy->abkEnabled()) << "a pasted photo is no new one";
}

namespace {
struct FitCase
{
    const char* name;
    int procedure;
    bool lockedPage;
    QRectF frame;
    // Whether the horizontal offset must be greater than zero; the exact amount is left open.
    bool offsetOnTheFace;
};

// A face at the photo's left edge: placed optimally, the shown part moves there.
KXOperationMoveContentToOptimumPositions::Subject faceAtTheLeft(const KXFoto&)
{
    // The face covers the left tenth of the width and is centred vertically (0.4 + 0.2 / 2 = 0.5),
    // so only a horizontal shift can bring it into view.
    return {QSizeF(1500, 1000), {QRectF(0.0, 0.4, 0.1, 0.2)}};
}
}

class NewFotoFitting : public NewFotos
{
protected:
    // The subject source is set through a static function and would otherwise stay in force for
    // later tests.
    void TearDown() override
    {
        KXOperationMoveContentToOptimumPositions::setSubjectSource(nullptr);
        NewFotos::TearDown();
    }

    static const int ARTICLE_CLASS = KXPhotoPreferencesKept::PHOTO_BOOKS;
};

class NewFotoFittingCases : public NewFotoFitting, public ::testing::WithParamInterface<FitCase>
{
};

// "Verhalten beim Einfügen von Fotos" fits a photo put into a frame that
// showed another one, zoomed and moved: anew, on its face, or the frame
// takes the photo's shape (not in a locked layout).
TEST_P(NewFotoFittingCases, AnAddedPhotoIsFittedAsThePreferenceSays)
{
    const FitCase& c = GetParam();
    KXEditorSettings::instance()->setAdjustBoxesToFotos(c.procedure, ARTICLE_CLASS);
    KXOperationMoveContentToOptimumPositions::setSubjectSource(faceAtTheLeft);
    // Optimisation and red-eye removal are switched off so that neither they nor their questions
    // play a part in the fitting.
    KXModelSettings::instance()->setDefaultABKSetting(false);
    KXEditorSettings::instance()->setRemoveRedEyeDecision(KXDecision(NO));
    KXAreaAbstract* frame = area(left, {10, 10, 400, 300}, KXAreaTypePhoto, QStringLiteral("/fotos/vorher.jpg"));
    auto* photoArea = qobject_cast<KXAreaFotoAbstract*>(frame);
    ASSERT_TRUE(photoArea);
    // Gives the old photo an offset and a zoom. Without them, the zeros expected below would also
    // hold if the insertion reset nothing.
    photoArea->applyFoto(photoArea->foto(), QPointF(0.2, 0.1), 3);
    left->setLocked(c.lockedPage);
    select({frame});
    const KXFoto added(KXExifPhotos::writeJpeg(folder.filePath(QStringLiteral("quer.jpg")), QSize(1500, 1000)));

    editor->addFotos(KXFotoList{added});

    ASSERT_EQ(frame->foto(), added);
    EXPECT_EQ(photoArea->contentZoom(), 0);
    EXPECT_EQ(photoArea->contentOffset().x() > 0, c.offsetOnTheFace) << photoArea->contentOffset().x();
    // A 3:2 photo filling the 400 x 300 frame is 450 x 300: 50 units to spare sideways, none
    // vertically. So y is 0 in all cases, and only x can follow the face.
    EXPECT_EQ(photoArea->contentOffset().y(), 0);
    EXPECT_EQ(frame->rect(), c.frame);
}

// Procedure 0 keeps the width of 400 and takes the height from the 3:2 photo: 400 * 2 / 3 = 800 /
// 3, about 266.7. The 33.3 lost are split evenly above and below, which moves the top down by 50 /
// 3. On a locked page the same procedure leaves the frame alone.
INSTANTIATE_TEST_SUITE_P(
    Procedures, NewFotoFittingCases,
    ::testing::Values(FitCase{"Optimal", 6, false, QRectF(10, 10, 400, 300), true},
                      FitCase{"Centred", 1, false, QRectF(10, 10, 400, 300), false},
                      FitCase{"FrameTakesThePhotosShape", 0, false, QRectF(10, 10 + 50.0 / 3, 400, 800.0 / 3), false},
                      FitCase{"LockedLayoutKeepsItsFrame", 0, true, QRectF(10, 10, 400, 300), false}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });
