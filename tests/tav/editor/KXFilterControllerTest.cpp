/*
 * Exercises the search for similar photos, from the stored conditions through the dialog to the
 * list of photos found. A test stores a settings string, installs a scripted hand with answer()
 * and then calls run() or runDialog(); the hand works the real widgets while the dialog prompt is
 * being answered. Search results are read from the photo builder's signal, not from a return
 * value. The controller, the settings and the prompt script are shared by the whole process, so
 * the fixture resets them around the tests, and answer() must come before the call that opens the
 * dialog.
 */
#include "KXContentControllerRegistry.h"
#include "KXFilterController.h"
#include "KXFotoBuilder.h"
#include "KXFotoSafeContainer.h"
#include "KXFotoParentChildRelationshipRegistry.h"
#include "KXFotoSelectionController.h"
#include "KXFotoSettings.h"
#include "KXGeneralSettings.h"
#include "KXProgressDialogController.h"
#include "KXPromptScript.h"
#include "KXTestImages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace KXTestImages;

namespace {
// A fixed moment, so that whether two photos belong to one occasion depends on the offsets added
// to it and not on the time of the run.
const QDateTime START(QDate(2023, 6, 10), QTime(9, 0));

// Gives null both for an unknown name and for a widget of another type. The check is not a fatal
// one because gtest allows those only in functions returning void; the name is printed to tell
// which lookup failed.
template <class Widget>
Widget* child(QDialog* dialog, const char* name)
{
    Widget* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

QStringList comboItems(QDialog* dialog)
{
    QStringList items;
    QComboBox* combo = child<QComboBox>(dialog, "selectDirectoryComboBox");
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// What a person does in the dialog before closing it; true to accept.
using DialogHand = std::function<bool(QDialog*)>;

class FilterControllerTest : public ::testing::Test
{
protected:
    // Removed with its contents when the fixture object is destroyed, which is after TearDown().
    QTemporaryDir folder;

    void SetUp() override
    {
        // Conditions and folder history live in the controller, so what an earlier test in the
        // same process left must go before the settings are emptied.
        KXFilterController::deleteInstance();
        KXPromptScript::reset();
        KXGeneralSettings::instance()->setFilterControllerSettings(QString());
    }

    void TearDown() override
    {
        KXFilterController::deleteInstance();
        KXPromptScript::reset();
    }

    // Looks the instance up on every call, because a test may delete the controller halfway and a
    // kept pointer would then dangle.
    static KXFilterController* filter() { return KXFilterController::instance(); }

    // mkpath() also succeeds when the folder exists, so asking twice for one name gives the same
    // path.
    QString subFolder(const QString& name) const
    {
        QDir(folder.path()).mkpath(name);
        return QDir(folder.path()).filePath(name);
    }

    // Answers the dialog with the hand and the folder question with the folder.
    static void answer(const DialogHand& hand, const QString& chosenFolder = QString())
    {
        // Hand and folder are copied, since the answerer runs after this method has returned. What
        // the hand itself captured by reference must still live whenever a dialog opens. The
        // answerer can be entered a second time while a hand is running: a click on the folder
        // button raises the folder question inside the dialog prompt.
        KXRequest::setAnswerer([hand, chosenFolder](const KXPrompt& prompt) {
            if (prompt.objectName == QLatin1String("getExistingDirectory"))
                return chosenFolder.isEmpty() ? KXPromptAnswer::cancelled() : KXPromptAnswer::entered(chosenFolder);
            auto* dialog = qobject_cast<QDialog*>(prompt.dialog);
            // A prompt other than the expected dialog is cancelled, so a hand never works on the
            // widgets of a different one.
            if (prompt.objectName != QLatin1String("similarPhotosDialog") || !dialog)
                return KXPromptAnswer::cancelled();
            return hand(dialog) ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
        });
    }

    // Sets the conditions as a person would: what is wanted first, so that
    // unchecking the other box never finds both unchecked.
    static DialogHand conditions(bool similarity, bool sameOccasion, int slider = KXFilterSettings::DEFAULT_SLIDER)
    {
        // With similarity true and sameOccasion false, the first pass checks the similarity box
        // and the second unchecks the occasion box. Ask for at least one condition: with a box
        // checked, both cannot end up unchecked, as unchecking one checks the other.
        return [=](QDialog* dialog) {
            QCheckBox* similar = child<QCheckBox>(dialog, "similarityCheckBox");
            QCheckBox* occasion = child<QCheckBox>(dialog, "clusterCheckBox");
            for (bool wanted : {true, false}) {
                if (similarity == wanted)
                    similar->setChecked(wanted);
                if (sameOccasion == wanted)
                    occasion->setChecked(wanted);
            }
            // Takes effect on a disabled slider too; a value outside the slider's range is clamped
            // to it.
            child<QSlider>(dialog, "similaritySlider")->setValue(slider);
            return true;
        };
    }

    // The search results that the photo browser gets while the action runs.
    static std::vector<KXFotoList> resultsOf(const std::function<void()>& action)
    {
        // One entry is added per signal, which tells two outcomes apart: no entry means that no
        // result was announced, one empty list means that a search ended without a find.
        std::vector<KXFotoList> results;
        KXFotoBuilder* builder = KXFotoBuilder::instance();
        const QMetaObject::Connection connection = QObject::connect(
            builder, &KXFotoBuilder::searchResultChanged, [&results, builder] { results.push_back(builder->searchResult()); });
        action();
        // The slot writes to a local list by reference, so it must be disconnected before that
        // list goes out of scope.
        QObject::disconnect(connection);
        return results;
    }
};

// Five photos of two occasions two days apart: the reference, a noisy copy
// of it and another motif; later a noisy copy again and the other motif.
class FilterSearch : public FilterControllerTest
{
protected:
    // The position in this list is the number by which the search cases name a photo: 0 is the
    // reference, 3 and 4 are the later ones.
    KXFotoList photos;
    void SetUp() override
    {
        // Has to come first, as this override replaces the base version and the resets would
        // otherwise be skipped.
        FilterControllerTest::SetUp();
        const QDir dir(subFolder(QStringLiteral("Urlaub")));
        photos << KXFoto(writePhoto(dir, "1-reference.png", Motif::Sunrise, Variant::Original, START))
               << KXFoto(writePhoto(dir, "2-sunrise.png", Motif::Sunrise, Variant::Noisy, START.addSecs(10)))
               << KXFoto(writePhoto(dir, "3-tower.png", Motif::Tower, Variant::Original, START.addSecs(20)))
               << KXFoto(writePhoto(dir, "4-sunrise-later.png", Motif::Sunrise, Variant::Noisy, START.addDays(2)))
               << KXFoto(writePhoto(dir, "5-tower-later.png", Motif::Tower, Variant::Noisy,
                                    START.addDays(2).addSecs(10)));
    }
    KXFotoList pick(const std::vector<int>& indexes) const
    {
        KXFotoList picked;
        for (int index : indexes)
            picked << photos.at(index);
        return picked;
    }
};

// One combination of conditions, with the indexes into photos that the search must return, in that
// order.
struct SearchCase
{
    const char* name;
    bool similarity;
    bool sameOccasion;
    std::vector<int> found;
};

class FilterConditions : public FilterSearch, public ::testing::WithParamInterface<SearchCase>
{
};

// A stored settings string and the widget states it must lead to. Its fields, divided by commas,
// are the similarity flag, the occasion flag and the slider position.
struct StartDialogCase
{
    const char* name;
    const char* stored;
    bool similarity;
    bool sameOccasion;
    int slider;
};

class FilterDialogStart : public FilterControllerTest, public ::testing::WithParamInterface<StartDialogCase>
{
};
}

TEST_P(FilterDialogStart, ShowsTheStoredConditions)
{
    const StartDialogCase& c = GetParam();
    // Stored before the first call of filter() in the test, so the controller is created with
    // these settings in place.
    KXGeneralSettings::instance()->setFilterControllerSettings(QString::fromUtf8(c.stored));
    answer([&c](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Ähnliche Fotos finden"));
        EXPECT_EQ(child<QCheckBox>(dialog, "similarityCheckBox")->isChecked(), c.similarity);
        EXPECT_EQ(child<QCheckBox>(dialog, "clusterCheckBox")->isChecked(), c.sameOccasion);
        EXPECT_EQ(child<QCheckBox>(dialog, "clusterCheckBox")->text(),
                  QStringLiteral("bei der selben Gelegenheit fotografiert"));
        QSlider* slider = child<QSlider>(dialog, "similaritySlider");
        EXPECT_EQ(slider->value(), c.slider);
        // The slider can be moved only while similarity is a condition, though its stored position
        // is shown either way: "0,1,4" gives a disabled slider at 4.
        EXPECT_EQ(slider->isEnabled(), c.similarity);
        EXPECT_EQ(slider->maximum(), 18);
        return false;
    });

    EXPECT_FALSE(filter()->runDialog(folder.path()));
}

// Missing fields count as unchecked and 0: "1" checks similarity alone, and an empty string checks
// neither box.
INSTANTIATE_TEST_SUITE_P(Stored, FilterDialogStart,
                         ::testing::Values(StartDialogCase{"SimilarityOnly", "1,0,12", true, false, 12},
                                           StartDialogCase{"SameOccasionOnly", "0,1,4", false, true, 4},
                                           StartDialogCase{"NothingStored", "", false, false, 0},
                                           StartDialogCase{"TooShort", "1", true, false, 0}),
                         [](const ::testing::TestParamInfo<StartDialogCase>& info) {
                             // gtest builds the test's name from this text, so the case names must
                             // be unique and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

TEST_F(FilterControllerTest, AcceptingUnchangedKeepsTheConditionsAndDerivesTheTester)
{
    KXGeneralSettings::instance()->setFilterControllerSettings(QStringLiteral("1,0,12"));
    // The hand touches nothing, so the string compared below has gone from the settings into the
    // widgets and back.
    answer([](QDialog*) { return true; });

    ASSERT_TRUE(filter()->runDialog(folder.path()));
    EXPECT_EQ(KXGeneralSettings::instance()->filterControllerSettings(), QStringLiteral("1,0,12"));
    EXPECT_TRUE(filter()->similarityFlag());
    EXPECT_FALSE(filter()->sameOccasionFlag());
    // Compared with a tolerance, since 0.17 has no exact binary form.
    EXPECT_NEAR(filter()->threshold(), 0.17, 1e-9);
    EXPECT_EQ(filter()->testerLevel(), 7);
    EXPECT_EQ(filter()->sourcePath(), folder.path());
}

// OK is the only default button: Enter starts the search, it never cancels.
TEST_F(FilterControllerTest, EnterAcceptsTheDialog)
{
    // Neither Accepted (1) nor Rejected (0), so a value still at -1 shows that the hand was never
    // called.
    int result = -1;
    answer([&result](QDialog* dialog) {
        // QDialog passes Enter on to its default button only if that button is visible, so the
        // dialog must be shown first.
        dialog->show();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent() returns after the key has been handled, so the result can be read on the
        // next line.
        QCoreApplication::sendEvent(dialog, &enter);
        result = dialog->result();
        return result == QDialog::Accepted;
    });

    EXPECT_TRUE(filter()->runDialog(folder.path()));
    EXPECT_EQ(result, QDialog::Accepted);
}

TEST_F(FilterControllerTest, ARejectedDialogChangesNothing)
{
    KXGeneralSettings::instance()->setFilterControllerSettings(QStringLiteral("0,1,3"));
    const DialogHand change = conditions(true, false, 15);
    // The change returns true after setting the widgets; negating it rejects a dialog that has
    // really been altered, not an untouched one.
    answer([&change](QDialog* dialog) { return !change(dialog); });

    const auto results = resultsOf([this] { filter()->run(KXFoto(), nullptr); });

    // Not even an empty result is announced, so the photo browser keeps what it shows.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(KXGeneralSettings::instance()->filterControllerSettings(), QStringLiteral("0,1,3"));
    EXPECT_TRUE(filter()->sameOccasionFlag());
    EXPECT_EQ(filter()->testerLevel(), 3);
    EXPECT_TRUE(filter()->sourcePath().isEmpty());
}

TEST_F(FilterControllerTest, UncheckingOneConditionChecksTheOther)
{
    KXGeneralSettings::instance()->setFilterControllerSettings(QStringLiteral("0,1,4"));
    answer([](QDialog* dialog) {
        QCheckBox* similar = child<QCheckBox>(dialog, "similarityCheckBox");
        QCheckBox* occasion = child<QCheckBox>(dialog, "clusterCheckBox");
        // From "0,1,4", this step checks similarity and enables the slider; unchecking similarity
        // then brings the occasion box back. The dialog ends where it began, with the slider still
        // at 4, so the same string is stored.
        occasion->setChecked(false);
        EXPECT_TRUE(similar->isChecked());
        EXPECT_TRUE(child<QSlider>(dialog, "similaritySlider")->isEnabled());
        similar->setChecked(false);
        EXPECT_TRUE(occasion->isChecked());
        EXPECT_FALSE(child<QSlider>(dialog, "similaritySlider")->isEnabled());
        return true;
    });

    ASSERT_TRUE(filter()->runDialog(folder.path()));
    EXPECT_EQ(KXGeneralSettings::instance()->filterControllerSettings(), QStringLiteral("0,1,4"));
}

TEST_F(FilterControllerTest, AKnownStartFolderIsSelectedAndANewOneComesFirst)
{
    const QString holiday = subFolder(QStringLiteral("Urlaub"));
    const QString garden = subFolder(QStringLiteral("Garten"));
    QStringList seen;
    QString current;
    // This one hand serves all three runs and overwrites seen and current each time, so the checks
    // between the runs see the latest dialog.
    answer([&](QDialog* dialog) {
        seen = comboItems(dialog);
        current = child<QComboBox>(dialog, "selectDirectoryComboBox")->currentText();
        return true;
    });

    filter()->runDialog(holiday);
    filter()->runDialog(garden);
    EXPECT_EQ(seen, (QStringList{garden, holiday}));
    EXPECT_EQ(current, garden);
    // The holiday folder is in the list by now, so it is selected at its place and the order stays
    // garden, holiday.
    filter()->runDialog(holiday);
    EXPECT_EQ(seen, (QStringList{garden, holiday}));
    EXPECT_EQ(current, holiday);
    EXPECT_EQ(filter()->sourcePath(), holiday);
    EXPECT_EQ(filter()->folderHistory(), (QStringList{garden, holiday}));
}

TEST_F(FilterControllerTest, TheFolderButtonAddsTheChosenFolder)
{
    const QString start = subFolder(QStringLiteral("Urlaub"));
    const QString chosen = subFolder(QStringLiteral("Garten"));
    // The empty string makes answer() cancel the folder question, which must leave the start
    // folder selected; the second pass chooses a folder.
    for (const QString& answered : {QString(), chosen}) {
        // The second pass needs a controller without the folder history of the first.
        KXFilterController::deleteInstance();
        QStringList seen;
        answer(
            [&seen](QDialog* dialog) {
                // The click returns once the folder question has been answered, so the list read
                // next already holds the chosen folder.
                child<QToolButton>(dialog, "openFolderDialogButton")->click();
                seen = comboItems(dialog);
                return true;
            },
            answered);

        filter()->runDialog(start);
        EXPECT_EQ(seen, answered.isEmpty() ? QStringList{start} : (QStringList{chosen, start}));
        EXPECT_EQ(filter()->sourcePath(), answered.isEmpty() ? start : chosen);
    }
    // The prompts of both passes are recorded together with the dialog's own, which are skipped:
    // one folder question per pass makes two.
    int asked = 0;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts()) {
        if (prompt.objectName != QLatin1String("getExistingDirectory"))
            continue;
        ++asked;
        EXPECT_EQ(prompt.title, QStringLiteral("Wählen Sie ein Verzeichnis aus"));
        EXPECT_EQ(prompt.text, start);
    }
    EXPECT_EQ(asked, 2);
}

TEST_F(FilterControllerTest, TheDialogStartsAtTheReferencePhotosFolder)
{
    const QString pictures = subFolder(QStringLiteral("Bilder"));
    KXFotoSettings::instance()->setPicturesHome(pictures);
    const QString holiday = subFolder(QStringLiteral("Urlaub"));
    KXFotoSafeContainer safe(subFolder(QStringLiteral("projekt")));
    const KXFoto local(writePhoto(QDir(holiday), "a.png", Motif::Sunrise, Variant::Original, START));
    // Lies inside the safe's folder, so the dialog must propose the pictures folder instead of the
    // one holding this file.
    const KXFoto copy(writePhoto(QDir(safe.folder()), "a.png", Motif::Sunrise, Variant::Original, START));
    QString current;
    answer([&current](QDialog* dialog) {
        current = child<QComboBox>(dialog, "selectDirectoryComboBox")->currentText();
        return false;
    });

    filter()->run(local, &safe);
    EXPECT_EQ(current, holiday);
    filter()->run(copy, &safe);
    EXPECT_EQ(current, pictures);
    filter()->run(KXFoto(), nullptr);
    EXPECT_EQ(current, pictures);
    // A bare relative name in place of the full path: the dialog falls back to the home folder.
    KXFotoSettings::instance()->setPicturesHome(QStringLiteral("Bilder"));
    filter()->run(copy, &safe);
    EXPECT_EQ(current, QDir::homePath());
    // The fixture does not reset this setting, so the test clears it for those that follow.
    KXFotoSettings::instance()->setPicturesHome(QString());
}

TEST_F(FilterControllerTest, TheMostUsedFolderCountsTheOriginalsThatExist)
{
    const QDir holiday(subFolder(QStringLiteral("Urlaub")));
    const QDir garden(subFolder(QStringLiteral("Garten")));
    const KXFoto a(writePhoto(holiday, "a.png", Motif::Sunrise, Variant::Original, START));
    const KXFoto b(writePhoto(holiday, "b.png", Motif::Tower, Variant::Original, START));
    const KXFoto c(writePhoto(garden, "c.png", Motif::Tower, Variant::Original, START));
    const KXFoto d(writePhoto(garden, "d.png", Motif::Tower, Variant::Noisy, START));
    const KXFoto edited(writePhoto(QDir(subFolder(QStringLiteral("bearbeitet"))), "a-edit.png", Motif::Sunrise,
                                   Variant::Noisy, START));
    // Without this link the edited photo would count for its own folder, and the three folders in
    // the first check would tie at one photo each.
    KXFotoParentChildRelationshipRegistry::instance()->add(a, edited);
    const KXFoto missing(holiday.filePath(QStringLiteral("gone.png")));

    // the edited copy counts for its original's folder
    EXPECT_EQ(KXFilterController::mostUsedFolder({edited, b, c}), holiday.path());
    // Counting the missing file twice would put the holiday folder ahead by 2 to 1; as it does not
    // exist, the garden folder wins by 1 to 0.
    EXPECT_EQ(KXFilterController::mostUsedFolder({missing, missing, c}), garden.path());
    // equally used: the first by name
    EXPECT_EQ(KXFilterController::mostUsedFolder({a, c, b, d}), garden.path());
    // With no existing photo to count, the result is an empty string.
    EXPECT_EQ(KXFilterController::mostUsedFolder({missing}), QString());
    // The registry is shared by the process, so the link must not reach other tests.
    KXFotoParentChildRelationshipRegistry::instance()->removeAll();
}

TEST_P(FilterConditions, FindsThePhotosMeetingTheConditions)
{
    const SearchCase& c = GetParam();
    answer(conditions(c.similarity, c.sameOccasion));

    // The dialog opens at the reference photo's folder and the hand leaves it there, so all five
    // photos are compared.
    const auto results = resultsOf([this] { filter()->run(photos.first(), nullptr); });

    // Fatal, because front() on an empty vector is undefined.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front(), pick(c.found));
}

// The first three photos lie within 20 seconds, which gives 0, 1, 2 for the occasion. The sunrise
// motif gives 0, 1, 3 whatever the date, and both conditions leave what the two lists share. The
// reference itself is part of every result.
INSTANTIATE_TEST_SUITE_P(Conditions, FilterConditions,
                         ::testing::Values(SearchCase{"SameOccasionOnly", false, true, {0, 1, 2}},
                                           SearchCase{"SimilarityOnly", true, false, {0, 1, 3}},
                                           SearchCase{"Both", true, true, {0, 1}}),
                         [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST_F(FilterSearch, AFolderWithoutComparablePhotosGivesNothing)
{
    const QDir empty(subFolder(QStringLiteral("Leer")));
    QFile text(empty.filePath(QStringLiteral("notiz.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("kein Foto");
    text.close();
    const DialogHand both = conditions(true, true);
    answer(
        [&both](QDialog* dialog) {
            // Switches from the reference photo's folder to the one holding just a text file,
            // before the conditions are set.
            child<QToolButton>(dialog, "openFolderDialogButton")->click();
            return both(dialog);
        },
        empty.path());

    const auto results = resultsOf([this] { filter()->run(photos.first(), nullptr); });

    // The search still announces its outcome, as a single empty list.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results.front().isEmpty());
}

TEST_F(FilterSearch, ACancelledComparisonKeepsWhatWasFound)
{
    answer(conditions(true, false));
    // Calling filter() here creates the controller that run() uses later. As the context object it
    // also ends the connection when TearDown() deletes it.
    QObject::connect(filter()->progress(), &KXProgressDialogController::progressChanged, filter(), [](int step) {
        if (step == 2)
            filter()->progress()->cancel();
    });

    const auto results = resultsOf([this] { filter()->run(photos.first(), nullptr); });

    ASSERT_EQ(results.size(), 1u);
    // Uncancelled, the same conditions find 0, 1 and 3; the missing 3 shows that the comparison
    // stopped early, while the finds up to then are still announced.
    EXPECT_EQ(results.front(), pick({0, 1}));
}
