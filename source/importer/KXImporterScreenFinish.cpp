/*
 * Closes the import: it reports the outcome and offers to open the photos. afterShow looks up
 * whether the slideshow program is available, keeps the answer in mySlideshowOffered and words the
 * button and text to match; onOpenVistrola later acts on that same answer. The rating message
 * depends on what the controller recorded in the step before. accept refuses to finish the wizard,
 * so the window stays open for another import while the button's clicked signal does the work.
 */
#include "KXImporterScreenFinish.h"

#include "KXGUIWidgetsConfig.h"
#include "KXImportMapping.h"
#include "KXImporterController.h"
#include "KXInstallationSettings.h"
#include "KXPercentageMarginFrame.h"
#include "KXScalingPixmapLabel.h"
#include "KXPlatformIndependent.h"
#include "KXRequest.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

KXImporterScreenFinish::KXImporterScreenFinish(KXImporterController* controller, KXImporterMainWindow* window,
                                               KXWizardStatusWidget::Id statusId)
    : KXImporterScreenAbstract(controller, window, statusId)
{
    setupWidget();
    setStatusText(tr("Fertig"));
    setFinal(true);
    // Connected once in the constructor; doing it in afterShow would add a connection on each
    // visit, and one click would then open the photos several times.
    if (QPushButton* finish = navigationBarButton(KXImporterMainWindow::FinishButton))
        connect(finish, &QPushButton::clicked, this, &KXImporterScreenFinish::onOpenVistrola);
}

void KXImporterScreenFinish::setupWidget()
{
    auto* frame = new QWidget();
    frame->setProperty("cssstyle", QStringLiteral("ImporterScreenFrame"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* picture = new KXScalingPixmapLabel(frame);
    picture->setObjectName(QStringLiteral("ImporterFinishPicture"));
    picture->setPixmap(KXGUIWidgetsConfig::loadPixmapById(QStringLiteral("importer_finish_screen"), 'a'));
    picture->setTargetAlignment(Qt::AlignVCenter);
    picture->setSourceAlignment(Qt::AlignVCenter);
    grid->addWidget(picture, 0, 0);
    // The text sits right of the picture's scene, wherever the window puts it.
    auto* margins = new KXPercentageMarginFrame(frame);
    margins->setObjectName(QStringLiteral("ImporterFinishInfoFrame"));
    margins->setPercentageMargins(65, 0, 5, 0);
    // A first text so that the label is not empty; afterShow replaces it on each visit according
    // to what is installed.
    myInfoLabel = new QLabel(slideshowPromotion());
    myInfoLabel->setProperty("cssstyle", QStringLiteral("ImporterFinishInfoText"));
    myInfoLabel->setWordWrap(true);
    margins->setContentWidget(myInfoLabel);
    // Same grid cell as the picture, so the two overlap. The margin frame is created later and
    // therefore lies on top, with the text over the image.
    grid->addWidget(margins, 0, 0);
    layout->addLayout(grid, 1);
    layout->addWidget(createNavigationBarFrame());
    setWidget(frame);
}

QWidget* KXImporterScreenFinish::createNavigationBarFrame()
{
    auto* frame = new QFrame();
    frame->setProperty("cssstyle", QStringLiteral("ImporterNavigationBar"));
    myNavigationBarLayout = new QGridLayout(frame);
    myNavigationBarLayout->setContentsMargins(0, 0, 0, 0);
    // The empty column 2 takes the spare width and pushes the two buttons to the right, away from
    // icon and text.
    myNavigationBarLayout->setColumnStretch(2, 1);
    updateNavigationBarLayout();
    return frame;
}

// Next is not placed here, as no step follows. The default button is set in afterShow, after its
// text and state are known.
void KXImporterScreenFinish::updateNavigationBarLayout()
{
    if (QLabel* icon = navigationBarLabel(KXImporterMainWindow::AcceptIconLabel))
        myNavigationBarLayout->addWidget(icon, 0, 0);
    if (QLabel* info = navigationBarLabel(KXImporterMainWindow::InfoTextLabel))
        myNavigationBarLayout->addWidget(info, 0, 1);
    if (QPushButton* restart = navigationBarButton(KXImporterMainWindow::RestartButton))
        myNavigationBarLayout->addWidget(restart, 0, 3);
    if (QPushButton* finish = navigationBarButton(KXImporterMainWindow::FinishButton))
        myNavigationBarLayout->addWidget(finish, 0, 4);
}

// True when a rating ran and its success was not yet reported, which is the usual case because the
// rating step moves on by itself. If the user saw the message there behind the abort question, it
// is not repeated. The icon and the info text both ask this method, so they agree.
bool KXImporterScreenFinish::showRankingDoneInfos() const
{
    return importerController()->rankingUsed() && !importerController()->rankingDoneShown();
}

QString KXImporterScreenFinish::navigationBarInfoText() const
{
    return showRankingDoneInfos() ? tr("Ihre Fotos wurden erfolgreich bewertet.") : tr("Wie möchten Sie fortfahren?");
}

QString KXImporterScreenFinish::headingText() const
{
    // "Successful" only when every file arrived.
    if (!importerController()->importMapping()->failures().isEmpty())
        return tr("Fertig – Import-Vorgang mit Fehlern abgeschlossen.");
    return tr("Fertig – Import-Vorgang erfolgreich abgeschlossen.");
}

bool KXImporterScreenFinish::slideshowInstalled() const
{
    const QString program = KXInstallationSettings::instance()->executablePath(VISTROLA_PROGRAM_ID);
    // A registered path is not enough: isExecutable() is also false for a file that no longer
    // exists, so a leftover entry does not lead to an offer that cannot work.
    return !program.isEmpty() && QFileInfo(program).isExecutable();
}

QString KXImporterScreenFinish::slideshowPromotion() const
{
    return tr("Organisieren, bearbeiten und präsentieren Sie Ihre schönsten Erinnerungen mit der %1.")
        .arg(brixVistrolaString());
}

// For display: on Windows C:/Bilder/Import becomes C:\Bilder\Import, elsewhere the path stays
// unchanged. onOpenVistrola passes the form with forward slashes to the programs.
QString KXImporterScreenFinish::targetFolderText() const
{
    return QDir::toNativeSeparators(importerController()->targetDirectory().absolutePath());
}

void KXImporterScreenFinish::afterShow()
{
    KXImporterScreenAbstract::afterShow();
    setHeadingText(headingText());
    setNavigationBarLabelVisible(KXImporterMainWindow::AcceptIconLabel, showRankingDoneInfos());
    setNavigationBarLabelText(KXImporterMainWindow::InfoTextLabel, navigationBarInfoText());
    setNavigationBarButtonText(KXImporterMainWindow::RestartButton, tr("Weitere Fotos und Videos importieren", "BUTTON"));
    // The button says what a click does: without the slideshow program it
    // opens the folder on the desktop, and the text above says why.
    mySlideshowOffered = slideshowInstalled();
    // Looked up anew on each visit, so a program installed or removed since the last import is
    // noticed. The member holds the answer until the click.
    if (mySlideshowOffered) {
        setNavigationBarButtonText(KXImporterMainWindow::FinishButton, tr("Fotos in BRIX Vistrola öffnen", "BUTTON"));
        myInfoLabel->setText(slideshowPromotion());
    } else {
        setNavigationBarButtonText(KXImporterMainWindow::FinishButton, tr("Ordner mit den Fotos öffnen", "BUTTON"));
        // The label shows rich text because of the program name, so the folder is escaped; a "&"
        // or "<" in its name would otherwise be read as markup. Filling both places in one arg()
        // call also leaves a "%1" in the path untouched.
        myInfoLabel->setText(tr("%1 ist nicht installiert. Ihre Fotos und Videos liegen im Ordner „%2“.")
                                 .arg(brixVistrolaString(), targetFolderText().toHtmlEscaped()));
    }
    setNavigationBarButtonEnabled(KXImporterMainWindow::FinishButton, true);
    setNavigationBarButtonDefault(KXImporterMainWindow::FinishButton, true);
    importerMainWindow()->setProgressBarVisible(false);
}

// Returning false stops the wizard from finishing but not the click itself, which still reaches
// onOpenVistrola through its own connection.
bool KXImporterScreenFinish::accept()
{
    // The Finish button is the wizard's own: finishing would close the
    // window and end the importer at the moment the user asks to see the
    // photos (and before a further import).
    return false;
}

void KXImporterScreenFinish::onOpenVistrola()
{
    // The button belongs to the window and the connection lasts as long as this screen, so a click
    // that comes while another step is current has to be ignored.
    if (!wizard() || !wizard()->isCurrentScreen(this))
        return;
    const QString folder = importerController()->targetDirectory().absolutePath();
    KXPlatformIndependent* platform = KXPlatformIndependent::instance();
    // What the button offered is what happens; a failure is said, not
    // answered by something else.
    if (mySlideshowOffered) {
        // The path is read again, but the decision is not: if the program has vanished since
        // afterShow, the start fails and the warning below appears, as the button promised the
        // program and not the folder.
        const QString program = KXInstallationSettings::instance()->executablePath(VISTROLA_PROGRAM_ID);
        // The folder is the single argument, passed as a list element, so spaces in the path need
        // no quoting. A detached process keeps running after the importer is closed.
        if (platform->startDetached(program, {folder}))
            return;
        qWarning() << "failed to start" << program;
        KXRequest().warning(tr("Fotos öffnen"),
                            tr("%1 konnte nicht gestartet werden. Ihre Fotos und Videos liegen im Ordner „%2“.")
                                .arg(brixVistrolaString(), targetFolderText()));
        return;
    }
    // Reached when the button offered the folder; the log entry records why the slideshow program
    // was not used.
    qWarning() << "Konnte keinen Pfad für die Vistrola finden.";
    if (platform->openWithDesktop(folder))
        return;
    qWarning() << "no program of the desktop opens" << folder;
    // The last resort names the folder in the message, so the user can still find the photos by
    // hand.
    KXRequest().warning(tr("Fotos öffnen"),
                        tr("Der Ordner konnte nicht geöffnet werden: Es ist kein Programm zum Anzeigen von Ordnern "
                           "installiert. Ihre Fotos und Videos liegen im Ordner „%1“.")
                            .arg(targetFolderText()));
}
