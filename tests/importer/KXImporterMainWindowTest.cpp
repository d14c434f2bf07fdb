// What the importer window shares with its steps: the progress frame, the
// grouping's explanation once per version and the navigation bar's widgets.
#include "KXImporterScreensFixture.h"
#include "KXImporterSettings.h"
#include "KXVersionConfig.h"

#include <QLabel>
#include <QProgressBar>

// Runs one bar through two ranges. The value 3 lies within 0 to 10 and shows as it is, while 11
// lies beyond the end and turns the range into 0 to 0, which Qt draws as a busy bar.
TEST(KXImporterWindowProgress, AValueBeyondTheEndShowsABusyBarUntilTheNextRange)
{
    KXImporterScreensFixture f;
    f.window->setProgressBarRange(0, 10);
    f.window->setProgressBarValue(3);
    QProgressBar* bar = f.window->progressBar();
    EXPECT_EQ(bar->value(), 3);
    EXPECT_EQ(f.window->progressTextLabel()->text(), bar->text());

    f.window->setProgressBarValue(11);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 0) << "not a busy bar";

    // The rating counts its photos from 1: a new range starts just before
    // its first step.
    f.window->setProgressBarRange(1, 20);
    EXPECT_EQ(bar->maximum(), 20);
    // The new range 1 to 20 leaves the bar at 0, one before its minimum, so an increase by 5 gives
    // 5. A bar starting at its minimum would give 6.
    f.window->increaseProgress(5);
    EXPECT_EQ(bar->value(), 5);
}

TEST(KXImporterWindowProgress, ShowingTheHiddenFrameClearsItsTextShowingItAgainKeepsIt)
{
    KXImporterScreensFixture f;
    QLabel* text = f.window->progressTextLabel();
    f.window->setProgressBarVisible(false);
    text->setText(QStringLiteral("3 von 10 Fotos kopiert"));
    f.window->setProgressBarVisible(true);
    EXPECT_TRUE(text->text().isEmpty());

    text->setText(QStringLiteral("4 von 10 Fotos kopiert"));
    // The frame is already visible here, so nothing changes from hidden to shown and the text set
    // just before must survive.
    f.window->setProgressBarVisible(true);
    EXPECT_EQ(text->text(), QStringLiteral("4 von 10 Fotos kopiert"));
}

TEST(KXImporterWindowOverlay, IsDueOnceAfterAVersionUpdateAndTheVersionIsKeptAtOnce)
{
    KXImporterScreensFixture f;
    KXImporterSettings* settings = KXImporterSettings::instance();
    const KXProgramVersion before = settings->lastExecutedVersion();
    const KXProgramVersion running = KXVersionConfig::currentVersion();
    // One below the running version makes the settings look as if the program had been updated
    // since its last run.
    settings->setLastExecutedVersion(KXProgramVersion(running.raw() - 1));

    EXPECT_TRUE(f.window->showOverlayOnScreenVisible());
    // The first call stores the running version itself, which is why the second call finds nothing
    // new and answers false.
    EXPECT_EQ(settings->lastExecutedVersion(), running);
    EXPECT_FALSE(f.window->showOverlayOnScreenVisible());
    // The settings object is shared by the whole test program, so the version found at the start
    // is put back.
    settings->setLastExecutedVersion(before);
}

TEST(KXImporterWindowNavigationBar, AValueWithoutAWidgetGivesNone)
{
    KXImporterScreensFixture f;
    EXPECT_EQ(f.window->navigationBarButton(KXImporterMainWindow::NavigationBarButtons(0)), nullptr);
    EXPECT_NE(f.window->navigationBarButton(KXImporterMainWindow::SkipButton), nullptr);
    EXPECT_NE(f.window->navigationBarLabel(KXImporterMainWindow::InfoTextLabel), nullptr);
}
