// The registry: the templates it reads, inserts and hands out.
#include "KXDefaultTemplateDetector.h"
#include "KXTemplateFilterLayout.h"
#include "KXTemplateRegistry.h"
#include "KXTemplateRegistryWatcher.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <atomic>
#include <thread>
#include <gtest/gtest.h>

namespace {
// Makes the smallest template the tests here can insert: a kind, an id and the fixed name Neu,
// with no areas. Since that name is the same for all of them, a test that renames one can tell the
// stored copy from the one first inserted.
KXUnconfiguredTemplate downloaded(const char* id, int jigType)
{
    KXUnconfiguredTemplate made = KXUnconfiguredTemplate::create(jigType);
    made.setDesignElementID(KXDesignElementID(QString::fromLatin1(id)));
    made.setName(QStringLiteral("Neu"));
    return made;
}

class TemplateRegistry : public ::testing::Test
{
protected:
    // instance() gives each test the same registry, so what an earlier test inserted has to go
    // first. Several tests insert dl-1 and one of them expects it to be new, which would fail on
    // leftovers.
    void SetUp() override { registry->reload(); }
    // Back to the bundled folder, also for the watcher that a test pointed elsewhere.
    void TearDown() override { KXTemplateRegistryWatcher::instance()->initTemplateRegistry(); }

    // Points to the shared instance, which the fixture doesn't own and so must not delete.
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
};
} // namespace

// The last added template is remembered per kind, and asking for it clears that memory. dl-2
// replaces dl-1 for kind 8, while dl-3 goes under kind 1 and leaves dl-2 alone.
TEST_F(TemplateRegistry, AskingForTheLastAddedTemplateConsumesIt)
{
    registry->insertTemplate(downloaded("dl-1", 8));
    registry->insertTemplate(downloaded("dl-2", 8));
    registry->insertTemplate(downloaded("dl-3", 1));

    EXPECT_EQ(registry->consumeLastAddedTemplate(8).designElementID().toString(), QStringLiteral("dl-2"));
    // The second request for kind 8 gives an invalid template. It doesn't fall back to dl-1, the
    // one added before.
    EXPECT_FALSE(registry->consumeLastAddedTemplate(8).isValid());
    EXPECT_EQ(registry->consumeLastAddedTemplate(1).designElementID().toString(), QStringLiteral("dl-3"));
    EXPECT_FALSE(registry->consumeLastAddedTemplate(4).isValid());
    // Being overtaken as the last added template costs dl-1 only that place; the registry still
    // finds it by id.
    EXPECT_TRUE(registry->findTemplateByDesignElementId(KXDesignElementID(QStringLiteral("dl-1"))).isValid());
}

// The return value and the signal go together here: true with insertNewTemplate, false with
// tryToInsertOldTemplate.
TEST_F(TemplateRegistry, ANewTemplateIsAnnouncedAsNewAKnownOneAsOld)
{
    // A spy records only what is emitted after it was built, so both must exist before the first
    // insert.
    QSignalSpy added(registry, &KXTemplateRegistry::insertNewTemplate);
    QSignalSpy again(registry, &KXTemplateRegistry::tryToInsertOldTemplate);

    EXPECT_TRUE(registry->insertTemplate(downloaded("dl-1", 8)));
    KXUnconfiguredTemplate renamed = downloaded("dl-1", 8);
    renamed.setName(QStringLiteral("Umbenannt"));
    EXPECT_FALSE(registry->insertTemplate(renamed));
    // This id belongs to a bundled template, so it is known although the test hasn't inserted it
    // before.
    EXPECT_FALSE(registry->insertTemplate(downloaded("200101", 8)));

    // Stops the test when the signal is missing, because at(0) on an empty spy would be out of
    // range.
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).value<KXUnconfiguredTemplate>().designElementID().toString(), QStringLiteral("dl-1"));
    ASSERT_EQ(again.count(), 2);
    // Index 0 is the renamed dl-1, index 1 the bundled template.
    EXPECT_EQ(again.at(1).at(0).value<KXUnconfiguredTemplate>().designElementID().toString(), QStringLiteral("200101"));
    // An insert that returns false still replaces what the registry holds under that id.
    EXPECT_EQ(registry->findTemplateByDesignElementId(KXDesignElementID(QStringLiteral("dl-1"))).name(),
              QStringLiteral("Umbenannt"));
    // Only a new template becomes the last added one.
    EXPECT_EQ(registry->consumeLastAddedTemplate(8).name(), QStringLiteral("Neu"));
}

// Being known by id isn't enough to count as old: a portal design that arrives visible is treated
// as new, once it has been installed.
TEST_F(TemplateRegistry, ADesignOfThePortalThatIsInstalledIsNew)
{
    QSignalSpy added(registry, &KXTemplateRegistry::insertNewTemplate);
    KXUnconfiguredTemplate collage = registry->findTemplateByDesignElementId(KXDesignElementID(QStringLiteral("800101")))
                                         .unconfiguredTemplate();
    ASSERT_TRUE(collage.isInDownloadPortal());

    // Inserted unchanged, the design is still only a portal entry and isn't announced as new.
    // Setting it visible is the one change that makes the next insert return true.
    EXPECT_FALSE(registry->insertTemplate(collage));
    collage.setVisibleInList(true);
    EXPECT_TRUE(registry->insertTemplate(collage));

    EXPECT_EQ(added.count(), 1);
    const KXUnconfiguredTemplate installed = registry->consumeLastAddedTemplate(8);
    EXPECT_EQ(installed.designElementID(), collage.designElementID());
    // The template handed out no longer counts as being in the portal, though the test itself
    // changed only its visibility.
    EXPECT_FALSE(installed.isInDownloadPortal());
    EXPECT_TRUE(registry->findTemplateByDesignElementId(collage.designElementID()).isVisibleInList());
}

TEST_F(TemplateRegistry, HandsOutTheTemplatesAFilterAccepts)
{
    KXContentFilterParameter threeFotos(KXTemplateContext(), KXCategorization(), QString(), false);
    threeFotos.setNumberOfFotoAreas(3);
    const KXTemplateFilterLayout filter(threeFotos, 3, false);

    // The filter picks the templates, then toConfiguredList gives them the same configuration,
    // here the style sheet title Rot.
    const KXTemplateList found = registry->getTemplates(&filter).toConfiguredList(KXTemplateConfiguration(QStringLiteral("Rot")));

    QStringList ids;
    for (const KXConfiguredTemplate& configured : found)
        ids << configured.id();
    // Comparing string lists checks order as well as content. 200203 stands before 200113, so the
    // result isn't sorted by id. A change to the bundled templates that this filter accepts has to
    // be carried over here.
    EXPECT_EQ(ids, (QStringList{"200103", "200203", "200113", "200114", "241300", "241301", "241310", "241311",
                                "241320", "241330", "241331", "242300", "242301", "242310", "242320", "242321",
                                "242330", "242331"}));
    // The comparison above lets the test run on after a failure, so at(0) needs its own guard.
    ASSERT_FALSE(found.isEmpty());
    EXPECT_EQ(found.at(0).configuration().cssSheetTitle(), QStringLiteral("Rot"));
    // A null filter means no filtering at all.
    EXPECT_GT(registry->getTemplates(nullptr).size(), found.size());
}

TEST_F(TemplateRegistry, TheWatcherReadsATemplatesFolderAndTellsSo)
{
    // The folder is deleted when the test body ends, which is before TearDown points the watcher
    // back.
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(QStringLiteral("eigene.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only x-1 is usable: the second entry has no id and the third an unknown kind. Both are left
    // out without spoiling the rest of the file.
    file.write("<templates><template id=\"x-1\" kind=\"layout\"><area type=\"2\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
               "</template><template kind=\"layout\"/><template id=\"x-2\" kind=\"unknown\"/></templates>");
    // Closing flushes what QFile has buffered; a reader coming earlier could find the file empty
    // or cut short.
    file.close();
    QSignalSpy watcherTold(KXTemplateRegistryWatcher::instance(), &KXTemplateRegistryWatcher::templatesReloaded);
    QSignalSpy registryTold(registry, &KXTemplateRegistry::templatesReloaded);

    KXTemplateRegistryWatcher::instance()->initTemplateRegistry(folder.path());

    // No event loop runs between the call and these counts, so the folder is read and both signals
    // are sent within initTemplateRegistry.
    EXPECT_EQ(watcherTold.count(), 1);
    EXPECT_EQ(registryTold.count(), 1);
    const KXUnconfiguredTemplateList read = registry->getTemplates(nullptr);
    // One template and no bundled ones: the new folder replaces the earlier content instead of
    // adding to it.
    ASSERT_EQ(read.size(), 1);
    // The entry has no name attribute, so its id serves as its name.
    EXPECT_EQ(read.first().name(), QStringLiteral("x-1"));
    EXPECT_EQ(KXTemplateRegistryWatcher::instance()->templateFiles(), QStringList({file.fileName()}));
}

TEST_F(TemplateRegistry, ATemplateFileLandingInTheWatchedFolderIsReadOnce)
{
    QTemporaryDir folder;
    KXTemplateRegistryWatcher* watcher = KXTemplateRegistryWatcher::instance();
    // The watcher has to look at the folder while it is still empty, so that the file arrives as a
    // change.
    watcher->initTemplateRegistry(folder.path());
    // Built after initTemplateRegistry, which sends templatesReloaded itself and would otherwise
    // be counted.
    QSignalSpy told(watcher, &KXTemplateRegistryWatcher::templatesReloaded);

    QFile file(QDir(folder.path()).filePath(QStringLiteral("geladen.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<templates><template id=\"dl-9\" kind=\"background\" color=\"#123456\"/></templates>");
    file.close();

    // Waiting runs the event loop, which the delayed reload needs. It ends with the first signal
    // or gives up after five seconds.
    ASSERT_TRUE(told.wait(5000));
    // Creating and writing one file can cause several change notices. Three times the reload delay
    // leaves room for a second reload to show itself before the count is checked.
    QTest::qWait(3 * KXTemplateRegistryWatcher::RELOAD_DELAY_MS);
    EXPECT_EQ(told.count(), 1);
    EXPECT_TRUE(registry->findTemplateByDesignElementId(KXDesignElementID(QStringLiteral("dl-9"))).isJigType(1));
}

// The download-portal check reads the registry on a pool thread.
TEST_F(TemplateRegistry, AReaderOnAnotherThreadNeverSeesAHalfReadRegistry)
{
    const int bundled = registry->getTemplates(nullptr).size();
    std::atomic<bool> done(false);
    // Starts at the full count, so it drops only when the reader meets a smaller registry. Inserts
    // raise the count for a moment, which doesn't matter here.
    std::atomic<int> smallest(bundled);
    std::atomic<int> reads(0);
    std::thread reader([&] {
        // The second condition makes the reader look at least once, even if the loop below has
        // finished before this thread gets going.
        while (!done || reads == 0) {
            const int seen = registry->getTemplates(nullptr).size();
            // Comparing and then storing is two steps, which is enough because this thread alone
            // writes the value and the test reads it after join.
            if (seen < smallest)
                smallest = seen;
            ++reads;
        }
    });
    // Each round adds one template and then rereads the folder, giving the reader twenty chances
    // to catch a reload halfway.
    for (int i = 0; i < 20; ++i) {
        registry->insertTemplate(downloaded(qPrintable(QStringLiteral("dl-%1").arg(i)), 8));
        registry->reload();
    }
    // Must come before join, or the reader would loop on and join would not return.
    done = true;
    reader.join();

    EXPECT_GT(reads, 0);
    EXPECT_EQ(smallest, bundled);
}

TEST_F(TemplateRegistry, UserLayoutsCanBeTakenAwayBundledOnesNot)
{
    KXUnconfiguredTemplate own = downloaded("eigen-1", 8);
    own.setUserLayout(true);
    registry->insertTemplate(own);

    // A bundled template is refused with false; the user layout flag set above is what lets the
    // other one go.
    EXPECT_FALSE(registry->removeUserLayout(KXDesignElementID(QStringLiteral("200101"))));
    EXPECT_TRUE(registry->removeUserLayout(own.designElementID()));
    EXPECT_FALSE(registry->findTemplateByDesignElementId(own.designElementID()).isValid());
}

TEST_F(TemplateRegistry, DefaultStyleSheetsAreSetPerGroupAndReset)
{
    registry->setDefaultStyleSheet(QStringLiteral("kalender-klassik"), QStringLiteral("Rot"));
    EXPECT_EQ(registry->defaultStyleSheet(QStringLiteral("kalender-klassik")), QStringLiteral("Rot"));
    registry->resetDefaultStyleSheets();
    // After the reset a group without a default answers with an empty title.
    EXPECT_TRUE(registry->defaultStyleSheet(QStringLiteral("kalender-klassik")).isEmpty());
}

TEST_F(TemplateRegistry, ExamplePagesAreFoundByTemplateGroupAndArticleAndStayOutOfLists)
{
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(QStringLiteral("beispiele.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // For article 2001 of class 0x2 and the group gruppe, t-1 fits by class and m-1 has no
    // restriction. t-2 is for article 3001 only, d-1 has no example key and o-1 belongs to another
    // group. The two layouts serve the page type checks at the end.
    file.write("<templates>"
               "<template id=\"t-1\" kind=\"theme\" example=\"#category0\" pagetypes=\"64\" articleclasses=\"0x2\">"
               "<category type=\"2\" name=\"gruppe\"/></template>"
               "<template id=\"t-2\" kind=\"theme\" example=\"#category0\" articles=\"3001\">"
               "<category type=\"2\" name=\"gruppe\"/></template>"
               "<template id=\"m-1\" kind=\"theme\" example=\"januar\"><category type=\"2\" name=\"gruppe\"/></template>"
               "<template id=\"d-1\" kind=\"theme\"><category type=\"2\" name=\"gruppe\"/></template>"
               "<template id=\"o-1\" kind=\"theme\" example=\"#category0\"><category type=\"2\" name=\"andere\"/></template>"
               "<template id=\"l-1\" kind=\"layout\" pagetypes=\"8\"/>"
               "<template id=\"l-64\" kind=\"layout\" pagetypes=\"64\"/>"
               "</templates>");
    file.close();
    registry->reload(folder.path());
    const KXArticle calendar(2001, QStringLiteral("Kalender"), KXArticleClass(0x2), 1);
    const KXThematicCategory group(QStringLiteral("gruppe"), QString());

    const auto examples = registry->findExampleTemplatesForTemplateGroup(calendar, group);
    // The result is keyed by the example's category: #category0 leads to t-1, januar to m-1.
    ASSERT_EQ(examples.size(), 2);
    EXPECT_EQ(examples.value(KXThematicCategory::category0()).designElementID().toString(), QStringLiteral("t-1"));
    EXPECT_EQ(examples.value(KXThematicCategory(QStringLiteral("januar"), QString())).designElementID().toString(),
              QStringLiteral("m-1"));
    // An empty group finds nothing; it doesn't stand for all groups.
    EXPECT_TRUE(registry->findExampleTemplatesForTemplateGroup(calendar, KXThematicCategory()).isEmpty());
    // An example key makes a template invisible in lists, so t-1, t-2, m-1 and o-1 are hidden
    // while d-1 and the layouts stay visible.
    for (const KXUnconfiguredTemplate& shown : registry->getTemplates(nullptr))
        EXPECT_EQ(shown.isVisibleInList(), shown.exampleKey().isEmpty()) << qPrintable(shown.designElementID().toString());

    const KXDefaultTemplateDetector detector(calendar);
    EXPECT_EQ(detector.defaultLayoutTemplateForPage(KXTemplateContext(calendar, 64, KXArticleVariants()), -1).id(),
              QStringLiteral("l-64"));
    // Page type 16 matches neither 8 nor 64, and the detector answers with an invalid template
    // instead of some other layout.
    EXPECT_FALSE(detector.defaultLayoutTemplateForPage(KXTemplateContext(calendar, 16, KXArticleVariants()), -1).isValid());
}
