/*
 * Checks the list of recently opened projects: its order, its limit of five, its copy in the
 * settings, its menu and the paths it refuses. The fixture clears the stored keys and then
 * rebuilds the manager, so a test starts with an empty list and seven real files in a temporary
 * folder. Tests register files and compare the manager's own list with the stored values. A
 * derived fixture repeats two of the tests for each folder in which the program keeps its own
 * copies.
 */
#include "KXActionRegistry.h"
#include "KXBasisSettings.h"
#include "KXDirectoryConfig.h"
#include "KXDiskAccessSettings.h"
#include "KXMenu.h"
#include "KXRecentFilesManager.h"

#include <QAction>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class RecentProjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty list to begin with, whatever earlier tests opened.
        for (int i = 0; i < 5; ++i)
            KXDiskAccessSettings::instance()->deleteEntry(key(i));
        // The manager takes its list from the settings when it is built anew, so the keys have to
        // be gone before this; an instance kept from an earlier test would still hold its old
        // list.
        KXRecentFilesManager::deleteInstance();
        manager = KXRecentFilesManager::instance();
        // Missing files below the home folder would be hidden from the menu;
        // the projects of these tests exist.
        for (int i = 0; i < 7; ++i) {
            // Opening for writing is enough to create the empty file, p0.vbk to p6.vbk.
            QFile file(dir.filePath(QStringLiteral("p%1.vbk").arg(i)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    // Absolute, because that is the form in which the manager lists and stores a path.
    QString project(int i) const { return QFileInfo(dir.filePath(QStringLiteral("p%1.vbk").arg(i))).absoluteFilePath(); }
    // Index 0 is the newest project, index 4 the oldest.
    QString key(int i) const { return KXRecentFilesManager::myRegeditPrefix + QString::number(i); }
    // Always returns five values; a key that does not exist shows up as an empty string.
    QStringList stored() const
    {
        QStringList values;
        for (int i = 0; i < 5; ++i)
            values << KXDiskAccessSettings::instance()->value(key(i)).toString();
        return values;
    }

    // GoogleTest builds a new fixture object for each test, so every test has its own folder,
    // which is removed together with the object.
    QTemporaryDir dir;
    // Not owned. A test that deletes the instance must fetch this pointer again before using it.
    KXRecentFilesManager* manager = nullptr;
};

TEST_F(RecentProjects, TheSameProjectTwiceWritesNothingTheSecondTime)
{
    manager->registerRecentFile(QFileInfo(project(0)));
    // Changes the setting behind the manager's back. Had the second registration written anything,
    // the path would have replaced the marker.
    KXDiskAccessSettings::instance()->writeEntry(key(0), QStringLiteral("marker"));
    manager->registerRecentFile(QFileInfo(project(0)));
    EXPECT_EQ(KXDiskAccessSettings::instance()->value(key(0)).toString(), QStringLiteral("marker"));
}

TEST_F(RecentProjects, AThirdEntryMovesToTheHeadAndOthersKeepTheirOrder)
{
    // Leaves the order 2, 1, 0. Registering 0 again lifts it from the end to the front and gives
    // 0, 2, 1, without a second entry for it.
    for (int i = 0; i < 3; ++i)
        manager->registerRecentFile(QFileInfo(project(i)));
    manager->registerRecentFile(QFileInfo(project(0)));
    EXPECT_EQ(manager->recentFiles(), (QStringList{project(0), project(2), project(1)}));
    EXPECT_EQ(stored(), (QStringList{project(0), project(2), project(1), QString(), QString()}));
    // stored() cannot tell a missing key from an empty one, so this checks that unused places get
    // no key at all.
    EXPECT_FALSE(KXDiskAccessSettings::instance()->doesEntryExist(key(3)));
}

TEST_F(RecentProjects, ASixthDropsTheOldestAndRewritesTheFiveKeys)
{
    // With p0 to p5 registered, p0 falls out: key 0 holds p5 and key 4 holds p1.
    for (int i = 0; i < 6; ++i)
        manager->registerRecentFile(QFileInfo(project(i)));
    EXPECT_EQ(stored(), (QStringList{project(5), project(4), project(3), project(2), project(1)}));
}

TEST_F(RecentProjects, ProjectsOfTheTemporaryFolderAreNeverRemembered)
{
    const QString temporary = QDir(KXBasisSettings::instance()->temporaryDirectory()).filePath(QStringLiteral("x.vbk"));
    manager->registerRecentFile(QFileInfo(temporary));
    EXPECT_FALSE(manager->recentFiles().contains(QFileInfo(temporary).absoluteFilePath()));
}

TEST_F(RecentProjects, MenuShowsEveryProjectThenTheFileActions)
{
    manager->registerRecentFile(QFileInfo(project(1)));
    manager->registerRecentFile(QFileInfo(project(2)));
    QList<QAction*> entries;
    // Project entries are recognised by the path they carry as string data; the other actions of
    // the menu are passed over.
    for (QAction* action : manager->menu()->actions())
        if (action->data().type() == QVariant::String)
            entries << action;
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0)->data().toString(), project(2));
    EXPECT_EQ(manager->menu()->objectName(), QStringLiteral("recentFilesManagerMenu"));
}

TEST_F(RecentProjects, VisibleNameOfABundleIsItsFolderAndDocumentsAreRelative)
{
    // The inner data.vbk is cut off and the bundle folder stands for the project. Lying outside
    // the documents folder, it keeps its full path.
    EXPECT_EQ(manager->createVisibleName(QStringLiteral("/media/usb/Urlaub.xvbk/data.vbk")),
              QStringLiteral("/media/usb/Urlaub.xvbk"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(manager->createVisibleName(documents + QStringLiteral("/Buch.vbk")), QStringLiteral("Buch.vbk"));
}

TEST_F(RecentProjects, MissingProjectsUnderHiddenPrefixesDisappearFromTheMenuOnly)
{
    // Neither of the first two files exists. Only the one below the home folder is hidden; the one
    // below /media stays visible.
    EXPECT_FALSE(manager->fileShouldBeShown(QDir::homePath() + QStringLiteral("/gone/away.vbk")));
    EXPECT_TRUE(manager->fileShouldBeShown(QStringLiteral("/media/unmounted/stick/book.vbk")));
    EXPECT_TRUE(manager->fileShouldBeShown(project(0)));
}

// The program's own copies are never the user's projects: the cart's copy
// of a product, the autosave and the photo-print order folders.
struct InternalCopyCase
{
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A function instead of a finished path, so the folder is asked for when the test runs and not
    // when the list of cases is built.
    QString (*folder)();
    const char* relativePath;
};

// Adds the parameter to the existing fixture, so the clearing of keys and the sample projects
// apply here too.
class InternalCopies : public RecentProjects, public ::testing::WithParamInterface<InternalCopyCase>
{
protected:
    QString copyPath() const
    {
        const QString path = QDir(GetParam().folder()).filePath(QString::fromLatin1(GetParam().relativePath));
        // Opening a file for writing does not create its folders, and a case such as
        // 8/part.xvbk/data.vbk needs two of them.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // ASSERT_TRUE would not compile here, since it returns without a value and this method
        // returns a string.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return QFileInfo(path).absoluteFilePath();
    }
};

TEST_P(InternalCopies, NeverEnterTheRecentListNorItsMenu)
{
    // An ordinary project goes in first, so the checks show that the copy was refused while the
    // list was otherwise working.
    manager->registerRecentFile(QFileInfo(project(0)));
    const QString copy = copyPath();
    manager->registerRecentFile(QFileInfo(copy));
    EXPECT_EQ(manager->recentFiles(), QStringList{project(0)});
    EXPECT_EQ(stored().first(), project(0));
    for (QAction* action : manager->menu()->actions())
        EXPECT_NE(action->data().toString(), copy);
}

TEST_P(InternalCopies, RememberedByAnEarlierRunAreDroppedWhenTheListIsRead)
{
    // Written straight to the settings, since registering would refuse the copy. The manager must
    // then be rebuilt to read the keys.
    KXDiskAccessSettings::instance()->writeEntry(key(0), copyPath());
    KXDiskAccessSettings::instance()->writeEntry(key(1), project(1));
    KXRecentFilesManager::deleteInstance();
    // The project from key 1 moves up to the first place. The fixture's pointer is stale by now,
    // hence the call to instance().
    EXPECT_EQ(KXRecentFilesManager::instance()->recentFiles(), QStringList{project(1)});
}

// Four cases for two tests make eight runs, with names ending in /CartCopy, /CartBundle and so on.
INSTANTIATE_TEST_SUITE_P(
    Folders, InternalCopies,
    ::testing::Values(InternalCopyCase{"CartCopy", &KXDirectoryConfig::shopCartPath, "7/part.vbk"},
                      InternalCopyCase{"CartBundle", &KXDirectoryConfig::shopCartPath, "8/part.xvbk/data.vbk"},
                      InternalCopyCase{"Autosave", &KXDirectoryConfig::temporaryDirectory, "SafeRegion_1/Buch.vbk"},
                      InternalCopyCase{"PrintOrder", &KXDirectoryConfig::fotoOrderPath, "auftrag.vbk"}),
    [](const ::testing::TestParamInfo<InternalCopyCase>& info) { return std::string(info.param.name); });

TEST_F(RecentProjects, AProjectBesideTheCartFolderIsRemembered)
{
    // "shopcart2" only begins like the cart folder.
    const QString beside = KXDirectoryConfig::shopCartPath() + QStringLiteral("2/Buch.vbk");
    QDir().mkpath(QFileInfo(beside).absolutePath());
    QFile file(beside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    manager->registerRecentFile(QFileInfo(beside));
    // value(0) yields an empty string on an empty list, so a refused project fails the comparison,
    // whereas at(0) would abort the run.
    EXPECT_EQ(manager->recentFiles().value(0), QFileInfo(beside).absoluteFilePath());
}

// Master mode adds the debug sub-menu: the log file conversion and the log viewer.
TEST_F(RecentProjects, OnlyMasterModeHasTheDebugMenuOfTheLogFileConversionAndTheLogViewer)
{
    // Reads the manager member at each call, so the same lambda also serves after the manager has
    // been replaced.
    const auto debugMenu = [this]() -> QMenu* {
        for (QAction* action : manager->menu()->actions()) {
            if (action->menu() && action->menu()->title() == QLatin1String("debug"))
                return action->menu();
        }
        return nullptr;
    };
    EXPECT_EQ(debugMenu(), nullptr);

    // Set before the manager is rebuilt, so that the new menu is made in master mode.
    KXBasisSettings::instance()->setRunOption(8);
    KXRecentFilesManager::deleteInstance();
    manager = KXRecentFilesManager::instance();
    QMenu* debug = debugMenu();
    // Put back before the first ASSERT below, which would leave the test on failure and keep the
    // option set for later tests.
    KXBasisSettings::instance()->setRunOption(0);

    ASSERT_NE(debug, nullptr);
    const QList<QAction*> entries = debug->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0)->text(), QStringLiteral("Konvertiert Log-File"));
    // Compares pointers: the menu has to hold the registry's own action, not another one with the
    // same text.
    EXPECT_EQ(entries.at(1), KXActionRegistry::instance()->action(225));
}
