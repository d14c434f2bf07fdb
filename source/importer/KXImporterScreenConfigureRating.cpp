/*
 * Explains the automatic rating and runs it between two presses of Next. The first atNext starts
 * the ranking and refuses to leave; the ranking's signals then drive the progress display, and
 * onRankingReady calls the window's next(), so that atNext is asked again and now agrees. If the
 * abort question is open at that moment, the step waits and continueRanking or cancelRanking moves
 * on instead. The execution status of myRanking, the stored setting and myRankingCancelled
 * together decide which way atNext goes, and afterShow resets the state of the visit.
 */
#include "KXImporterScreenConfigureRating.h"

#include "KXAutomaticRanking.h"
#include "KXGUIWidgetsConfig.h"
#include "KXImporterController.h"
#include "KXImporterSettings.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {
// Text of one information panel. The strings are plain literals because QT_TRANSLATE_NOOP merely
// marks them for translation; setupWidget looks them up with tr() once the screen is built.
struct Panel
{
    const char* picture;
    const char* heading;
    const char* description;
};

// The order matches InfoNumber, and the position in the array decides the place on the screen. The
// context given to QT_TRANSLATE_NOOP must equal the class name, or tr() would not find the
// translations. The last description holds a %1 for the program name.
const Panel PANELS[] = {
    {"kp_ico_rating_1", QT_TRANSLATE_NOOP("KXImporterScreenConfigureRating", "Was ist die Fotobewertung?"),
     QT_TRANSLATE_NOOP("KXImporterScreenConfigureRating",
                       "Die Fotobewertung zeichnet Ihre Fotos mit 1-5 Sternen aus und hilft Ihnen, eine harmonische "
                       "Auswahl Ihrer schönsten Fotos zu erstellen.")},
    {"kp_ico_rating_2", QT_TRANSLATE_NOOP("KXImporterScreenConfigureRating", "Wie geht das?"),
     QT_TRANSLATE_NOOP("KXImporterScreenConfigureRating",
                       "Anhand von technischen Qualitätsmerkmalen wie Schärfe, Sättigung, Kontrast und Ähnlichkeit "
                       "werden Ihre Fotos bewertet.")},
    {"kp_ico_rating_3", QT_TRANSLATE_NOOP("KXImporterScreenConfigureRating", "Wozu braucht man das?"),
     QT_TRANSLATE_NOOP("KXImporterScreenConfigureRating",
                       "Die intelligente Fotobewertung erleichtert Ihnen das Suchen, Sortieren oder Priorisieren um "
                       "z.B. ein gedrucktes Fotoprodukt zu erstellen.")},
    {"kp_ico_rating_4", QT_TRANSLATE_NOOP("KXImporterScreenConfigureRating", "Individuell zu ändern"),
     QT_TRANSLATE_NOOP("KXImporterScreenConfigureRating",
                       "Die Sterneanzahl können Sie in der %1 individuell anpassen.")},
};
}

KXImporterScreenConfigureRating::KXImporterScreenConfigureRating(KXImporterController* controller,
                                                                 KXImporterMainWindow* window,
                                                                 KXWizardStatusWidget::Id statusId)
    : KXImporterScreenAbstract(controller, window, statusId)
{
    setupAutomaticRanking();
    setupWidget();
    setStatusText(tr("Bewertung"));
}

void KXImporterScreenConfigureRating::setupAutomaticRanking()
{
    // Owned through the Qt parent. Two of its signals go straight to the window's progress bar,
    // while the start and the end of a ranking pass through this class because they also change
    // the navigation bar or the step.
    myRanking = new KXAutomaticRanking(this);
    connect(myRanking, &KXAutomaticRanking::rankingReady, this, &KXImporterScreenConfigureRating::onRankingReady);
    connect(myRanking, &KXAutomaticRanking::progressVisible, importerMainWindow(),
            &KXImporterMainWindow::setProgressBarVisible);
    connect(myRanking, &KXAutomaticRanking::initProgressBar, this, &KXImporterScreenConfigureRating::onInitProgressBar);
    connect(myRanking, &KXAutomaticRanking::increaseProgress, importerMainWindow(),
            &KXImporterMainWindow::increaseProgress);
}

void KXImporterScreenConfigureRating::setupWidget()
{
    auto* frame = new QWidget();
    frame->setProperty("cssstyle", QStringLiteral("ImporterScreenFrame"));
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* panels = new QFrame(frame);
    panels->setProperty("cssstyle", QStringLiteral("ImporterFrame"));
    auto* grid = new QGridLayout(panels);
    grid->setContentsMargins(0, 0, 0, 0);
    // Rows and columns 0, 3 and 6 hold no widgets; as equal stretches they form the outer margins
    // and the gap between the panels.
    for (int i : {0, 3, 6}) {
        grid->setRowStretch(i, 1);
        grid->setColumnStretch(i, 1);
    }
    // The tags stay outside the translated text and keep the name from being broken across lines
    // in the word-wrapped description.
    const QString noWrapName = QStringLiteral("%1%2%3").arg(QStringLiteral("<nobr>"), tr("BRIX Vistrola"),
                                                              QStringLiteral("</nobr>"));
    for (int i = 0; i < 4; ++i) {
        // Fills a two by two arrangement line by line: panel 0 starts at row 1, column 1, panel 1
        // at row 1, column 4, panel 2 at row 4, column 1 and panel 3 at row 4, column 4.
        const int row = i < 2 ? 1 : 4;
        const int column = i % 2 == 0 ? 1 : 4;
        auto* picture = new QLabel(panels);
        picture->setPixmap(KXGUIWidgetsConfig::loadPixmapById(QString::fromLatin1(PANELS[i].picture), 'a'));
        auto* heading = new QLabel(tr(PANELS[i].heading), panels);
        heading->setProperty("cssstyle", QStringLiteral("ImporterOverlayInfoHeading"));
        heading->setAlignment(Qt::AlignTop);
        QString text = tr(PANELS[i].description);
        // Info3 is the panel with a placeholder; calling arg() on the other texts would make Qt
        // warn about a missing place marker.
        if (i == Info3)
            text = text.arg(noWrapName);
        auto* description = new QLabel(text, panels);
        description->setProperty("cssstyle", QStringLiteral("ImporterRatingInfoDescription"));
        description->setWordWrap(true);
        // The picture spans two rows, with the heading beside its upper half and the description
        // beside its lower half.
        grid->addWidget(picture, row, column, 2, 1);
        grid->addWidget(heading, row, column + 1, Qt::AlignBottom);
        grid->addWidget(description, row + 1, column + 1, Qt::AlignTop);
    }
    layout->addWidget(panels, 0, 0);
    layout->addWidget(createNavigationBarFrame(), 1, 0);
    setWidget(frame);
}

QWidget* KXImporterScreenConfigureRating::createNavigationBarFrame()
{
    auto* frame = new QFrame();
    frame->setProperty("cssstyle", QStringLiteral("ImporterNavigationBar"));
    myNavigationBarLayout = new QGridLayout(frame);
    myNavigationBarLayout->setContentsMargins(0, 0, 0, 0);
    myNavigationBarLayout->setSpacing(0);
    myApplyRating = new QCheckBox(tr("Fotos automatisch bewerten"), frame);
    myApplyRating->setProperty("cssstyle", QStringLiteral("ImporterCheckBox"));
    // Set before the connection is made, so restoring the stored choice does not save it again.
    myApplyRating->setChecked(KXImporterSettings::instance()->applyRating());
    connect(myApplyRating, &QCheckBox::toggled, this, &KXImporterScreenConfigureRating::changeApplyRating);
    myNavigationBarLayout->addWidget(myApplyRating, 0, 3);
    myNavigationBarLayout->setColumnStretch(2, 1);
    updateNavigationBarLayout();
    return frame;
}

// Column 2 is left free for the progress frame that afterShow inserts, and column 3 holds the
// rating checkbox, which belongs to this bar and is not shared with the other steps.
void KXImporterScreenConfigureRating::updateNavigationBarLayout()
{
    if (QLabel* icon = navigationBarLabel(KXImporterMainWindow::AcceptIconLabel))
        myNavigationBarLayout->addWidget(icon, 0, 0);
    if (QLabel* info = navigationBarLabel(KXImporterMainWindow::InfoTextLabel))
        myNavigationBarLayout->addWidget(info, 0, 1);
    if (QPushButton* next = navigationBarButton(KXImporterMainWindow::NextButton)) {
        myNavigationBarLayout->addWidget(next, 0, 4);
        next->setDefault(true);
    }
}

void KXImporterScreenConfigureRating::afterShow()
{
    KXImporterScreenAbstract::afterShow();
    setHeadingText(tr("Die intelligente Fotobewertung zeichnet Ihre schönsten Fotos aus."));
    setNavigationBarButtonText(KXImporterMainWindow::NextButton, tr("Weiter"));
    // The rating's progress shows in the bar, beside its info text.
    myNavigationBarLayout->addWidget(importerMainWindow()->progressFrame(), 0, 2);
    importerMainWindow()->setProgressBarVisible(false);
    // atNext starts a ranking from the status NotStarted, so coming back to this step has to reset
    // it before new photos can be rated.
    myRanking->resetExecutionStatus();
    myCancelRankingDialogVisible = false;
    myRankingCancelled = false;
    // The finish step reads this to decide whether it still has to report the rating, so a value
    // left from an earlier import must not survive.
    importerController()->setRankingDoneShown(false);
    // Undoes the lock that atNext sets when a ranking starts.
    myApplyRating->setEnabled(true);
}

// Just stores the choice; atNext reads the setting, not the checkbox, when Next is pressed.
void KXImporterScreenConfigureRating::changeApplyRating(bool theEnabled)
{
    KXImporterSettings::instance()->setApplyRating(theEnabled);
}

KXFotoList KXImporterScreenConfigureRating::fotosToRank() const
{
    return importerController()->manifestedFotos().sorted(KXFotoSortDateTaken, true);
}

bool KXImporterScreenConfigureRating::atNext()
{
    // With rating on, the first call finds NotStarted, starts the ranking and returns false; the
    // call after completion finds Done and returns true. With rating off, or after a cancellation,
    // the block is skipped and the step is recorded as skipped.
    if (KXImporterSettings::instance()->applyRating()
        && myRanking->executionStatus() == KXAutomaticRanking::NotStarted && !myRankingCancelled) {
        myRanking->executeLegacyRanking(fotosToRank(), false);
        // The choice can no longer affect a ranking that has been started, so it is locked for the
        // rest of the visit.
        myApplyRating->setEnabled(false);
        return false;
    }
    if (myRanking->executionStatus() != KXAutomaticRanking::Done)
        importerController()->trackRankingSkipped();
    return true;
}

void KXImporterScreenConfigureRating::onInitProgressBar(int theTotalSteps)
{
    setNavigationBarLabelText(KXImporterMainWindow::InfoTextLabel, tr("Ihre Fotos werden bewertet."));
    // The range starts at 1, so the first step reads 0%: of 101 steps, step 51 reads 50%.
    importerMainWindow()->setProgressBarRange(1, theTotalSteps);
    importerMainWindow()->setProgressBarVisible(true);
    // The progress bar is shared, and the copy step has left its own "%v von %m" text on it.
    progressBar()->setFormat(tr("%p%"));
    setNavigationBarButtonVisible(KXImporterMainWindow::NextButton, true);
    // atNext does not hold the user back while a ranking is running, so the disabled button has to
    // do it.
    setNavigationBarButtonEnabled(KXImporterMainWindow::NextButton, false);
}

void KXImporterScreenConfigureRating::onRankingReady()
{
    // The signal alone does not prove success. For another status nothing happens here, because
    // cancelRanking moves the wizard on by itself.
    if (myRanking->executionStatus() != KXAutomaticRanking::Done)
        return;
    importerController()->trackRankingUsed();
    // Changing the step under an open question would pull the screen away from it. In that case
    // the result is shown here and marked as seen, so the finish step does not announce it a
    // second time.
    if (!myCancelRankingDialogVisible) {
        importerMainWindow()->next();
        return;
    }
    setNavigationBarLabelVisible(KXImporterMainWindow::AcceptIconLabel, true);
    setNavigationBarLabelText(KXImporterMainWindow::InfoTextLabel, tr("Ihre Fotos wurden erfolgreich bewertet."));
    importerController()->setRankingDoneShown(true);
}

void KXImporterScreenConfigureRating::cancelRanking()
{
    if (myRanking->executionStatus() == KXAutomaticRanking::Running)
        myRanking->cancelRanking();
    // Must be set before next(), whose atNext could otherwise start the ranking again if
    // cancelling has put the status back to NotStarted.
    myRankingCancelled = true;
    importerMainWindow()->next();
}

// Makes up for the step change that onRankingReady left out while the question was open. If the
// ranking is still running nothing is done here, and onRankingReady moves on later, provided the
// caller has cleared the dialog flag by then.
void KXImporterScreenConfigureRating::continueRanking()
{
    if (myRanking->executionStatus() == KXAutomaticRanking::Done)
        importerMainWindow()->next();
}
