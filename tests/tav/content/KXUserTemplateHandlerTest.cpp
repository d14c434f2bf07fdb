/*
 * Tests how page layouts become a user's own layouts and how they are kept. A layout goes from a
 * page through the handler into the shared registry and from there into the user layouts file, and
 * separate tests write collections of layouts beside a project file. The fixtures work on
 * singletons, so SetUp and TearDown both remove the file and then reload the registry, in that
 * order. Most checks compare three places that may differ on purpose: the registry, the file and
 * the page. Failure is provoked with a folder that refuses writes and with a child process killed
 * while saving.
 */
#include "KXAreaFoto.h"
#include "KXAreaType.h"
#include "KXArticle.h"
#include "KXBasisSettings.h"
#include "KXContentControllerRegistry.h"
#include "KXGraphicsPagesView.h"
#include "KXConfiguredTemplate.h"
#include "KXDirectoryConfig.h"
#include "KXMirrorRule.h"
#include "KXMirrorRuleSelectionDialog.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXPage.h"
#include "KXPageList.h"
#include "KXPhotoFunController.h"
#include "KXPlatformIndependent.h"
#include "KXRequest.h"
#include "KXTemplateBuilder.h"
#include "KXTemplateLayerType.h"
#include "KXTemplateReader.h"
#include "KXTemplateRegistry.h"
#include "KXTemplateListModel.h"
#include "KXTemplateSelectionControllerLayouts.h"
#include "KXTestPaths.h"
#include "KXTestTemplates.h"
#include "KXUndoController.h"
#include "KXUserTemplateHandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
// The article opened by the base fixture and by the pane tests.
const int PHOTO_BOOK = 1001;
// Run option set before the handler is called; TearDown puts it back to 0, as the settings object
// is shared by the tests.
const int MASTER_MODE = 8;
// Masks of page types for KXPageList::filter. The same values go to saveLayoutCollection, so a
// test and the handler select the same pages.
const int INNER_PAGES = 2 | 4 | 8;
const int COVER_PAGES = 0xf03e1;

// A file that cannot be opened gives the same empty array as an empty file, so tests that need the
// difference ask QFileInfo::exists as well.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the order in which the reader returns the layouts; the test with the killed writer
// compares names by position.
QStringList namesIn(const QString& path)
{
    QStringList names;
    for (const KXUnconfiguredTemplate& layout : KXTemplateReader::readFile(path))
        names << layout.name();
    return names;
}

// The id is derived from the name, so two calls with one name give two layouts with the same id:
// "Eigen" becomes "id-Eigen" both times. The deletion test relies on that. The area is given in
// fractions of the page: it reaches from 0.1 to 0.4 across and from 0.2 to 0.6 down.
KXUnconfiguredTemplate userLayout(const QString& name, int mirrorings = 0)
{
    KXUnconfiguredTemplate made = KXUnconfiguredTemplate::create(8);
    made.setDesignElementID(KXDesignElementID(QStringLiteral("id-") + name));
    made.setName(name);
    made.setPossibleMirrorings(mirrorings);
    made.addAreaDefinition(KXTemplateAreaDefinition(KXAreaTypePhoto, QRectF(0.1, 0.2, 0.3, 0.4)));
    return made;
}

// A folder nothing can be written into, also for root (who ignores the
// mode bits): then the folder is made immutable as well.
class ReadOnlyFolder
{
public:
    // Callers must ask isReadOnly() before they expect a write to fail, because the immutable flag
    // cannot be set on every file system or by every process.
    explicit ReadOnlyFolder(const QString& path) : myPath(path)
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        // For an ordinary user the mode bits are enough. myFd stays -1 then, which tells the
        // destructor that there is no flag to clear.
        if (geteuid() != 0) {
            myReadOnly = true;
            return;
        }
        // The descriptor stays open for the lifetime of the object, as the destructor needs it to
        // take the flag off again.
        myFd = open(path.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // The flags are read first and written back with one bit added, so that other attributes
        // of the folder survive. If either call fails, myReadOnly stays false and the test skips
        // itself.
        if (myFd >= 0 && ioctl(myFd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            myReadOnly = ioctl(myFd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    // The flag has to go before the permissions are changed: Linux refuses a chmod on an immutable
    // folder, and the folder could then be neither used nor removed by later tests.
    ~ReadOnlyFolder()
    {
        if (myFd >= 0) {
            int flags = 0;
            // Reads the flags afresh and clears the one bit. Where the constructor could not set
            // it, this changes nothing.
            if (ioctl(myFd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ioctl(myFd, FS_IOC_SETFLAGS, &flags);
            }
            close(myFd);
        }
        // Gives the owner full access rather than restoring the mode found at the start, which is
        // not kept.
        QFile::setPermissions(myPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool isReadOnly() const { return myReadOnly; }

private:
    QString myPath;
    // -1 unless the process runs as root and the folder could be opened.
    int myFd = -1;
    bool myReadOnly = false;
};
}

// A photo book in the editor, no user layouts yet, outside master mode.
class UserLayouts : public ::testing::Test
{
protected:
    // Leaves the editor with a full model of the photo book, and page pointing to its first inner
    // page, which the tests fill and save.
    void SetUp() override
    {
        // The file goes first, because reload() reads it: the other way round, layouts of an
        // earlier test would be registered again.
        QFile::remove(file);
        KXTemplateRegistry::instance()->reload();
        model = KXModelFactory::createFullModel(KXArticle::createFromArticleId(PHOTO_BOOK), false);
        editor->setModel(model);
        page = KXPageList(model->pages()).filter(INNER_PAGES, true).first();
    }
    // Undoes what would leak into the next test through the singletons: the run option, the
    // editor's model, the file and the registered layouts.
    void TearDown() override
    {
        KXBasisSettings::instance()->setRunOption(0);
        editor->setModel(nullptr);
        QFile::remove(file);
        KXTemplateRegistry::instance()->reload();
    }
    // Places the photos side by side: each is 250 wide and starts 300 after the one before, so two
    // photos cover 100 to 350 and 400 to 650. The file names count from 0 in each call, so two
    // calls with different folders give photos of equal names. The areas go to whatever page
    // points to at that moment.
    void putPhotos(int photos, const QString& folder = QStringLiteral("/p"))
    {
        for (int i = 0; i < photos; ++i) {
            KXAreaAbstract* area = page->addArea(KXAreaTypePhoto);
            area->setRect(QRectF(100 + 300 * i, 200, 250, 400));
            // The cast is unchecked and relies on KXAreaTypePhoto having been asked for above.
            static_cast<KXAreaFoto*>(area)->setFoto(KXFoto(QStringLiteral("%1/%2.jpg").arg(folder).arg(i)));
        }
    }
    // Asks the registry anew on each call, so the result also holds layouts that the file leaves
    // out, such as mirrored variants.
    KXUnconfiguredTemplateList registeredUserLayouts() const
    {
        return KXTemplateRegistry::instance()->getTemplates(nullptr).filterUserLayout();
    }
    // Object names of the recorded prompts, in their recorded order. Dialogs and messages are both
    // found this way.
    QStringList prompts() const
    {
        QStringList names;
        for (const KXPrompt& prompt : KXRequest::recordedPrompts())
            names << prompt.objectName;
        return names;
    }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXUserTemplateHandler* handler = KXUserTemplateHandler::instance();
    // The registry itself names the path, so the tests look at the same file that the handler
    // writes.
    const QString file = KXTemplateRegistry::userLayoutsFile();
    KXModel* model = nullptr;
    // Not fixed to the inner page: the cover test points it to the cover so that putPhotos() fills
    // that one.
    KXPage* page = nullptr;
};

// The name labels the test and must be unique and made of letters and digits, while layoutName is
// the text under test. The last member tells whether that name is expected in the file.
struct WrittenCase {
    const char* name;
    const char* layoutName;
    int mirrorings;
    bool written;
};

class UserLayoutsFile : public UserLayouts, public ::testing::WithParamInterface<WrittenCase>
{
};

// Saving counts as successful even when the only layout is left out of the file. What is left out
// is told by the name alone here, as the cases pass no mirrorings.
TEST_P(UserLayoutsFile, BasicShapesAndMirroredVariantsStayRegisteredButUnwritten)
{
    const WrittenCase& c = GetParam();
    // The tests pass true as the last argument where they expect the layout among the user's own,
    // and false for a bundled one.
    KXTemplateRegistry::instance()->insertTemplate(userLayout(QString::fromUtf8(c.layoutName), c.mirrorings), false, true);

    ASSERT_TRUE(handler->saveUserTemplates());

    EXPECT_EQ(namesIn(file).contains(QString::fromUtf8(c.layoutName)), c.written) << namesIn(file).join(',').toStdString();
    EXPECT_EQ(registeredUserLayouts().size(), 1) << "the registry keeps what the file leaves out";
}

// The first two cases differ only in the capital P, so the comparison with the names of the basic
// shapes must respect case. "landscape2" shows that a suffix does not make such a name the user's
// own, and the last case that the mirror marker in a name is enough to keep it out.
INSTANTIATE_TEST_SUITE_P(
    Names, UserLayoutsFile,
    ::testing::Values(WrittenCase{"portraitLowerCase", "portraitX", 0, false},
                      WrittenCase{"PortraitCapitalised", "PortraitX", 0, true},
                      WrittenCase{"landscape", "landscape2", 0, false},
                      WrittenCase{"quadratic", "quadratic", 0, false},
                      WrittenCase{"OwnName", "Urlaub", 0, true},
                      WrittenCase{"MirroredVariant", "Urlaub ~gespiegelt-2", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One call has to do four things together: register the layout, put it on the page, write the file
// and record a single undo step.
TEST_F(UserLayouts, OutsideMasterModeAPageBecomesALayoutWithoutMirrorDialogInOneUndoStep)
{
    putPhotos(2);
    // Counted after the photos are placed, so that steps they may have caused do not enter the
    // comparison.
    const int stepsBefore = model->undoController()->steps();

    handler->addLayoutTemplateToUserLayouts(page);

    EXPECT_FALSE(prompts().contains(QStringLiteral("KXMirrorRuleSelectionDialog")));
    const KXUnconfiguredTemplateList users = registeredUserLayouts();
    ASSERT_EQ(users.size(), 1) << "no mirrored variants";
    EXPECT_EQ(users.first().possibleMirrorings(), 0);
    // The page refers to the layout by the id under which it was registered, not to a copy with an
    // id of its own.
    EXPECT_EQ(page->layoutTemplate().id(), users.first().designElementID().toString());
    EXPECT_EQ(model->undoController()->steps(), stepsBefore + 1);
    EXPECT_EQ(namesIn(file), QStringList{users.first().name()});
    for (const KXTemplateAreaDefinition& area : users.first().areaDefinitions())
        EXPECT_TRUE(area.content().isEmpty()) << "photos stay out of the user's own layouts";
}

TEST_F(UserLayouts, TheSavedLayoutBecomesCurrentInTheLayoutsPaneAndUndoIsOneStep)
{
    KXTemplateSelectionControllerLayouts* layouts = KXContentControllerRegistry::instance()->layoutSelectionController();
    // The setter returns the former value. It is put back at the end, because this controller
    // comes from the shared registry and outlives the test.
    const bool before = layouts->setUpdateAllImmediately(true);
    // Brings the page's own scene into view before saving, since the pane's current layout is
    // compared with that of this page below.
    editor->graphicsPagesView()->setPageBundle(page->scene());
    putPhotos(2);
    // Remembered after the photos are placed and before saving: this is the state that one undo
    // has to bring back.
    const KXConfiguredTemplate previous = page->layoutTemplate();

    handler->addLayoutTemplateToUserLayouts(page);

    const KXConfiguredTemplate saved = page->layoutTemplate();
    EXPECT_TRUE(saved.isUserLayout());
    EXPECT_EQ(layouts->currentTemplate().id(), saved.id());
    EXPECT_EQ(layouts->numberOfImageAreas(), 2);
    // A single undo returns the page to its former layout, yet both photos stay: placing them does
    // not belong to the step that saving made.
    model->undoController()->undo();
    EXPECT_EQ(page->layoutTemplate().id(), previous.id());
    EXPECT_EQ(page->findSomeAreas(KXAreaTypePhoto).size(), 2);
    layouts->setUpdateAllImmediately(before);
}

// Master mode adds the question for a mirror rule. The variant it yields lives in the registry,
// where it can be offered, but stays out of the file.
TEST_F(UserLayouts, InMasterModeTheChosenMirroringIsRegisteredButOnlyTheLayoutWritten)
{
    KXBasisSettings::instance()->setRunOption(MASTER_MODE);
    putPhotos(1);
    // Accepts whatever is asked, and sets a rule first when the prompt is the mirror dialog.
    // Without that rule the test would not know which variant to expect.
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        if (auto* dialog = qobject_cast<KXMirrorRuleSelectionDialog*>(prompt.dialog))
            dialog->setMirrorRule(KXMirrorRule(KXMirrorRule::Horizontal));
        return KXPromptAnswer::acceptedDialog();
    });

    handler->addLayoutTemplateToUserLayouts(page);

    // Two entries are the layout itself at index 0 and its one mirrored variant at index 1; the
    // lines below depend on this order.
    ASSERT_EQ(registeredUserLayouts().size(), 2);
    const KXUnconfiguredTemplate mirror = registeredUserLayouts().at(1);
    EXPECT_TRUE(KXMirrorRule::isMirroredTemplate(mirror.name()));
    // Mirroring left to right turns the left edge x into the right edge 1 - x: a photo that starts
    // at 0.1 must end at 0.9 in the variant. The tolerance covers rounding of the fractions.
    EXPECT_NEAR(mirror.areaDefinitions().first().rect().right(),
                1.0 - registeredUserLayouts().first().areaDefinitions().first().rect().left(), 1e-9);
    EXPECT_EQ(namesIn(file), QStringList{registeredUserLayouts().first().name()});
    EXPECT_FALSE(registeredUserLayouts().first().areaDefinitions().first().content().isEmpty())
        << "master mode keeps the photos";
}

// Cancelling has to stop the whole action before its first effect, so registry, file and page are
// each checked.
TEST_F(UserLayouts, ACancelledMirrorDialogAddsNothing)
{
    KXBasisSettings::instance()->setRunOption(MASTER_MODE);
    putPhotos(1);
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });

    handler->addLayoutTemplateToUserLayouts(page);

    EXPECT_TRUE(registeredUserLayouts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(page->layoutTemplate().isUserLayout());
}

// The user flag of the layout passed in decides, not whether its id is known to the registry.
TEST_F(UserLayouts, DeletingOnlyTouchesTheFileForUserLayouts)
{
    KXTemplateRegistry::instance()->insertTemplate(userLayout(QStringLiteral("Eigen")), false, true);
    ASSERT_TRUE(handler->saveUserTemplates());
    const QByteArray before = contentOf(file);
    // With the file gone, its mere existence tells whether the next call has written it.
    QFile::remove(file);

    // Has the same name and id as the registered layout and differs in the flag alone. A deletion
    // that went by id would therefore remove the user's layout here.
    KXUnconfiguredTemplate bundled = userLayout(QStringLiteral("Eigen"));
    bundled.setUserLayout(false);
    handler->deleteLayoutTemplateFromUserLayouts(bundled);
    EXPECT_FALSE(QFileInfo::exists(file)) << "a layout that is not the user's does not rewrite the file";
    EXPECT_EQ(registeredUserLayouts().size(), 1);

    // The same call with the registered layout, whose flag is set, does remove it, and the layout
    // is no longer found in the file either.
    handler->deleteLayoutTemplateFromUserLayouts(registeredUserLayouts().first());
    EXPECT_TRUE(registeredUserLayouts().isEmpty());
    EXPECT_TRUE(namesIn(file).isEmpty());
    EXPECT_NE(contentOf(file), before);
}

TEST_F(UserLayouts, AWrittenLayoutIsReadBackAfterARestart)
{
    putPhotos(3);
    handler->addLayoutTemplateToUserLayouts(page);
    // A copy, so it remains usable after the registry has dropped its contents.
    const KXUnconfiguredTemplate saved = registeredUserLayouts().first();

    // Stands in for the restart: whatever is found afterwards must have come from the file.
    KXTemplateRegistry::instance()->reload();

    const KXConfiguredTemplate read = KXTemplateRegistry::instance()->findTemplateByDesignElementId(saved.designElementID());
    ASSERT_TRUE(read.isValid());
    EXPECT_TRUE(read.isUserLayout());
    EXPECT_EQ(read.name(), saved.name());
    // Compares the layout itself and not just id and name, which shows that the areas survive
    // writing and reading.
    EXPECT_TRUE(read.hasSameLayout(KXConfiguredTemplate(saved)));
    EXPECT_TRUE(read.thematicCategories(1).contains(KXThematicCategory::userLayouts()));
}

// A failed write is told to the user, but takes nothing back: the new layout stays usable for the
// session and the former file stays as it was.
TEST_F(UserLayouts, AWriteIntoAReadOnlyFolderPromptsAndKeepsOldFileAndLayout)
{
    KXTemplateRegistry::instance()->insertTemplate(userLayout(QStringLiteral("Alt")), false, true);
    ASSERT_TRUE(handler->saveUserTemplates());
    // These bytes are the reference for the untouched old file, which holds the layout "Alt".
    const QByteArray before = contentOf(file);
    putPhotos(2);
    {
        // Lives in a scope of its own, so the folder is writable again before the checks and
        // before TearDown, which has to remove the file.
        ReadOnlyFolder folder(QFileInfo(file).absolutePath());
        if (!folder.isReadOnly())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        handler->addLayoutTemplateToUserLayouts(page);
    }

    EXPECT_EQ(contentOf(file), before);
    ASSERT_TRUE(prompts().contains(QStringLiteral("saveUserlayoutsFailed")));
    // The prompt must name the full path, so that the user can find the folder that refused the
    // write.
    for (const KXPrompt& prompt : KXRequest::recordedPrompts()) {
        if (prompt.objectName == QLatin1String("saveUserlayoutsFailed")) {
            EXPECT_TRUE(prompt.text.contains(QFileInfo(file).absoluteFilePath())) << prompt.text.toStdString();
        }
    }
    // "Alt" and the layout made from the page.
    EXPECT_EQ(registeredUserLayouts().size(), 2) << "the layout stays registered";
    EXPECT_TRUE(page->layoutTemplate().isUserLayout()) << "and on the page";
    EXPECT_EQ(KXPlatformIndependent::instance()->lastUserLayoutsFile(), QFileInfo(file));
}

// A child saving user layouts again and again, killed at random moments,
// leaves a whole file each time: the one before or the one after.
TEST_F(UserLayouts, AKilledWriterAlwaysLeavesAWholeFile)
{
    // The fixed seed gives the same series of counts and delays in each run. The exact moment of
    // the kill still depends on how the processes are scheduled.
    QRandomGenerator random(20261213);
    for (int round = 0; round < 25; ++round) {
        // Each round starts without a file, so that the number of layouts found can be set against
        // what this child alone has printed.
        QFile::remove(file);
        QProcess child;
        child.start(KXTestPaths::built(QStringLiteral("tav_user_layouts_kill_helper")), QStringList());
        ASSERT_TRUE(child.waitForStarted(5000));
        // The upper bound is exclusive, so the child is left running until it has printed a number
        // from 1 to 4.
        const QByteArray killedAfter = QByteArray::number(random.bounded(1, 5)) + '\n';
        QByteArray printed;
        // Output may arrive in pieces, so it is collected until the number and its line end are
        // there. The second condition ends the loop if the child stops by itself.
        while (!printed.contains(killedAfter) && child.state() == QProcess::Running) {
            child.waitForReadyRead(5000);
            printed += child.readAll();
        }
        // Waits up to 2999 microseconds more, so that the kill falls at different points of the
        // saves that follow.
        QThread::usleep(random.bounded(3000));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(5000));
        // Fetches what was printed between the last read and the kill; without it the last number
        // would be too low.
        printed += child.readAll();
        int lastPrinted = -1;
        for (const QByteArray& line : printed.split('\n')) {
            if (!line.isEmpty())
                lastPrinted = line.toInt();
        }

        const QStringList names = namesIn(file);
        const int saved = names.size();
        // The numbers start at 0 and are printed once a layout is saved. After a last 3 the file
        // holds layouts 0 to 3, which are four, or five if the next save was finished but not yet
        // printed.
        EXPECT_TRUE(saved == lastPrinted + 1 || saved == lastPrinted + 2)
            << "round " << round << ": " << saved << " layouts after " << lastPrinted;
        // The right count is not enough: the names must also run on from 0 without a gap.
        for (int i = 0; i < saved; ++i)
            EXPECT_EQ(names.at(i), QStringLiteral("Layout %1").arg(i)) << "round " << round;
    }
}

// The parameter is true for a layout of the user's own and false for a bundled one.
class LayoutsPaneDeletion : public UserLayouts, public ::testing::WithParamInterface<bool>
{
};

// Runs the same selection and the same call for both kinds; just the outcome differs.
TEST_P(LayoutsPaneDeletion, OnlyASelectedUserLayoutIsDeletedAndTheFileRewritten)
{
    const bool own = GetParam();
    KXUnconfiguredTemplate chosen = userLayout(QStringLiteral("Gewählt"));
    if (own) {
        KXTemplateRegistry::instance()->insertTemplate(chosen, false, true);
    } else {
        // The bundled layout gets a theme of its own and is registered without the user mark, so
        // the pane lists it like any delivered layout.
        chosen.setThematicCategories(1, KXTestTemplates::only(KXThematicCategory(QStringLiteral("Klassisch"), QString())));
        KXTemplateRegistry::instance()->insertTemplate(chosen, false, false);
    }
    // A pane of its own, not the shared one, so its filters need no restoring. Article, page type
    // and category are chosen to let the layout through, which the check of the row depends on.
    KXTemplateSelectionControllerLayouts pane;
    pane.setUpdateAllImmediately(true);
    pane.setNumberOfImageAreasDirectly(-1);
    pane.setArticle(KXArticle::createFromArticleId(PHOTO_BOOK));
    pane.setPageType(INNER_PAGES);
    pane.setSelectedCategories(KXTestTemplates::only(KXThematicCategory::categoryAll()));
    // Stays -1 if the pane does not list the layout; the assertion below then stops the test
    // before an invalid row is selected.
    int row = -1;
    const KXTemplateList listed = pane.model()->templates();
    for (int i = 0; i < listed.size(); ++i) {
        if (listed.at(i).designElementID() == chosen.designElementID())
            row = i;
    }
    ASSERT_GE(row, 0);
    // Deleting works on the pane's selection, so the row has to be made current and selected
    // first.
    pane.selectionModel()->setCurrentIndex(pane.model()->index(row), QItemSelectionModel::ClearAndSelect);

    pane.deleteSelectedUserLayout();

    // The user's layout is gone from the registry, whereas the bundled one can still be found.
    EXPECT_EQ(KXTemplateRegistry::instance()->findTemplateByDesignElementId(chosen.designElementID()).isValid(), !own);
    // SetUp removed the file and registering did not write it, so a file found here comes from the
    // deletion.
    EXPECT_EQ(QFileInfo::exists(file), own) << "only deleting a user layout writes the file";
}

INSTANTIATE_TEST_SUITE_P(Kinds, LayoutsPaneDeletion, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "UserLayout" : "BundledLayout"; });

// Layout collections of master mode, beside the project file.
class LayoutCollection : public UserLayouts
{
protected:
    // The base part comes first, since it creates the model that gets its project file here. Its
    // TearDown also resets the run option.
    void SetUp() override
    {
        UserLayouts::SetUp();
        KXBasisSettings::instance()->setRunOption(MASTER_MODE);
        model->setFile(projects.filePath(QStringLiteral("Buch.vbk")));
    }
    // Made from the project's base name and the suffix passed to saveLayoutCollection: "Buch.vbk"
    // and "_layouts_inner" give "Buch_layouts_inner.xml".
    QString collectionFile() const { return projects.filePath(QStringLiteral("Buch_layouts_inner.xml")); }
    QTemporaryDir projects;
    // Apart from the project folder, so that a photo found beside the project must be a copy.
    QTemporaryDir photos;
};

// The layout of this page is not registered, so the collection has to make up a name for it.
TEST_F(LayoutCollection, APageOfUnknownLayoutIsNamedByCountAndDescription)
{
    putPhotos(1);
    handler->saveLayoutCollection(INNER_PAGES, QStringLiteral("_layouts_inner"));

    const KXUnconfiguredTemplateList written = KXTemplateReader::readFile(collectionFile());
    ASSERT_FALSE(written.isEmpty());
    // The position counts from 1 among the inner pages. A description "A B" on the first of them
    // would give the name "1_A_B".
    const int count = KXPageList(model->pages()).filter(INNER_PAGES, true).indexOf(page) + 1;
    const QString expected = QStringLiteral("%1_%2").arg(count).arg(page->description(0).replace(' ', '_'));
    EXPECT_TRUE(std::any_of(written.cbegin(), written.cend(),
                            [&](const KXUnconfiguredTemplate& each) { return each.name() == expected; }))
        << expected.toStdString();
}

// Once a layout is registered, the collection takes over its name and id instead of making up new
// ones. The user mark is not taken over.
TEST_F(LayoutCollection, APageWithAKnownLayoutKeepsItsNameAndId)
{
    putPhotos(2);
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::acceptedDialog(); });
    handler->addLayoutTemplateToUserLayouts(page);
    const KXConfiguredTemplate known = page->layoutTemplate();
    ASSERT_TRUE(known.isValid());

    handler->saveLayoutCollection(INNER_PAGES, QStringLiteral("_layouts_inner"));

    // The checks in the loop run just for a matching id, so this flag keeps the test from passing
    // when there is none.
    bool found = false;
    for (const KXUnconfiguredTemplate& each : KXTemplateReader::readFile(collectionFile())) {
        if (each.designElementID() == known.designElementID()) {
            found = true;
            EXPECT_EQ(each.name(), known.name());
            EXPECT_FALSE(each.isUserLayout());
        }
    }
    EXPECT_TRUE(found);
}

// Both photos are called 0.jpg. Copying them under that name into one folder would lose one of
// them.
TEST_F(LayoutCollection, PhotosOfEqualNamesGetCopiesOfTheirOwn)
{
    QDir(photos.path()).mkpath(QStringLiteral("a"));
    QDir(photos.path()).mkpath(QStringLiteral("b"));
    // Each file contains the name of its folder, which later tells whose copy is whose.
    for (const char* folder : {"a", "b"}) {
        QFile photo(QDir(photos.path()).filePath(QStringLiteral("%1/0.jpg").arg(QLatin1String(folder))));
        ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
        photo.write(folder);
    }
    putPhotos(1, photos.path() + QStringLiteral("/a"));
    putPhotos(1, photos.path() + QStringLiteral("/b"));

    handler->saveLayoutCollection(INNER_PAGES, QStringLiteral("_layouts_inner"));

    // Gathers the photo references of the layouts; areas without content are passed over.
    QStringList referred;
    for (const KXUnconfiguredTemplate& each : KXTemplateReader::readFile(collectionFile())) {
        for (const KXTemplateAreaDefinition& area : each.areaDefinitions()) {
            if (!area.content().isEmpty())
                referred << area.content();
        }
    }
    ASSERT_EQ(referred.size(), 2);
    EXPECT_NE(referred.at(0), referred.at(1));
    QStringList copied;
    for (const QString& relative : referred) {
        // The reference is relative to the project's folder and leads into a folder named like the
        // collection, so both can be moved together.
        EXPECT_TRUE(relative.startsWith(QLatin1String("Buch_layouts_inner/"))) << relative.toStdString();
        copied << QString::fromLatin1(contentOf(projects.filePath(relative)));
    }
    // The contents prove that each area refers to the copy of its own photo, in the order in which
    // the photos were placed.
    EXPECT_EQ(copied, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// A collection that cannot be written is not reported.
TEST_F(LayoutCollection, AFailedWriteIsNotReported)
{
    putPhotos(1);
    {
        // The inner scope makes the folder writable again in time for QTemporaryDir to remove it.
        ReadOnlyFolder folder(projects.path());
        if (!folder.isReadOnly())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        // The return value is the one sign of the failure, so callers that want to tell the user
        // must look at it.
        EXPECT_FALSE(handler->saveLayoutCollection(INNER_PAGES, QStringLiteral("_layouts_inner")));
    }
    EXPECT_EQ(prompts(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(collectionFile()));
}

// A product never saved has no folder beside a project file: nothing is
// written anywhere, and nothing said.
TEST_F(LayoutCollection, WithoutAProjectFileNothingIsWrittenOrSaid)
{
    putPhotos(1);
    // Takes back the file name that SetUp gave the model.
    model->setFile(QString());
    // A path built without a project folder would be relative and end up in the working directory,
    // so its entries are compared before and after.
    const QStringList before = QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    EXPECT_FALSE(handler->saveLayoutCollection(INNER_PAGES, QStringLiteral("_layouts_inner")));
    EXPECT_EQ(prompts(), QStringList());
    EXPECT_EQ(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    EXPECT_TRUE(QDir(projects.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// The cover of an upright book lies (it wraps front, spine and back), yet
// its layouts are the upright book's: the lookup goes by the product's shape.
struct CoverCase {
    const char* name;
    KXOrientation::Value layoutMadeFor;
    bool known;
};

class LayoutCollectionOfTheCover : public LayoutCollection, public ::testing::WithParamInterface<CoverCase>
{
};

TEST_P(LayoutCollectionOfTheCover, IsMatchedAgainstLayoutsOfTheProductsOrientation)
{
    KXPage* cover = KXPageList(model->pages()).filter(COVER_PAGES, true).first();
    // The test makes sense for an upright product only, so this is checked before the cover is
    // made to lie.
    ASSERT_EQ(model->article().orientation(), 1);
    // Wide enough to lie: inner pages of 2100 by 2970 would give a cover of 4350 by 2970. The size
    // is read from the inner page, so this has to come before page is pointed to the cover.
    cover->setSize(QSizeF(2 * page->size().width() + 150, page->size().height()));
    page = cover;
    putPhotos(1);
    // Built from the cover itself, so its areas fit in both cases and the orientation alone can
    // decide whether it is recognised.
    KXUnconfiguredTemplate bundled = KXTemplateBuilder::buildLayoutTemplate(cover, 2851, 0);
    bundled.setName(QStringLiteral("Umschlag mit einem Foto"));
    bundled.setDesignElementID(KXDesignElementID(QStringLiteral("cover-one-photo")));
    bundled.setUserLayout(false);
    bundled.setOrientation(KXOrientation(GetParam().layoutMadeFor));
    // Has to be registered before saving, as that is when the cover's layout is looked up.
    KXTemplateRegistry::instance()->addTemplate(KXConfiguredTemplate(bundled));

    handler->saveLayoutCollection(COVER_PAGES, QStringLiteral("_layouts_cover"));

    const KXUnconfiguredTemplateList written =
        KXTemplateReader::readFile(projects.filePath(QStringLiteral("Buch_layouts_cover.xml")));
    ASSERT_EQ(written.size(), 1);
    // A recognised layout keeps its own name; otherwise the cover gets a made-up one, starting
    // with 1 as the first of the cover pages.
    EXPECT_EQ(written.first().name(), GetParam().known ? bundled.name()
                                                      : QStringLiteral("1_%1").arg(cover->description(0).replace(' ', '_')));
    EXPECT_EQ(written.first().designElementID() == bundled.designElementID(), GetParam().known);
}

// The layout for lying books has the shape of the cover, yet is not recognised. A lookup by the
// cover's own size would swap the two results.
INSTANTIATE_TEST_SUITE_P(Orientations, LayoutCollectionOfTheCover,
                         ::testing::Values(CoverCase{"MadeForUprightBooks", KXOrientation::Portrait, true},
                                           CoverCase{"MadeForLyingBooks", KXOrientation::Landscape, false}),
                         [](const auto& info) { return std::string(info.param.name); });
