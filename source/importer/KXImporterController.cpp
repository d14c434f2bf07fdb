#include "KXImporterController.h"

#include "KXAlreadyImportedFotosRegistry.h"
#include "KXCommandLineParserImporter.h"
#include "KXErrorHistory.h"
#include "KXFotoAccess.h"
#include "KXFotoDatabaseCamera.h"
#include "KXFotoDatabaseRegistry.h"
#include "KXFotoSafeContainer.h"
#include "KXFotoSourceControllerRegistry.h"
#include "KXImporterCameraController.h"
#include "KXImportMapping.h"
#include "KXImporterMainWindow.h"
#include "KXImporterScreenConfigureClusters.h"
#include "KXImporterScreenConfigureRating.h"
#include "KXRequest.h"

#include <QDateTime>
#include <QDebug>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {
const int IMPORT_TIMESTAMP_LOOKUP_PRIORITY = 4;
// How long the end of the program waits for the copy loop to stop.
const int COPY_STOP_WAIT_MS = 3000;
}

KXImporterController::KXImporterController()
{
    myImportMapping = new KXImportMapping();
    myCopyThread = new QThread(this);
    myImportMapping->moveToThread(myCopyThread);
    myCopyThread->setObjectName(QStringLiteral("Fotokopierer"));
    setupCameraDatabase();
    connect(myImportMapping, &KXImportMapping::importTaskProgress, this, &KXImporterController::importTaskProgress);
    connect(myImportMapping, &KXImportMapping::importTaskComplete, this, &KXImporterController::copyBackgroundFinished);
    connect(myImportMapping, &KXImportMapping::importTaskCancelled, this,
            &KXImporterController::copyBackgroundCancelled);
    myCopyThread->start(QThread::InheritPriority);
}

KXFotoDatabaseCamera* KXImporterController::cameraDatabase() const
{
    return KXFotoDatabaseRegistry::instance()->database(KXFotoDatabaseRegistry::cameraDatabaseType());
}

void KXImporterController::setupCameraDatabase()
{
    if (KXFotoDatabaseCamera* database = cameraDatabase())
        database->prepare();
    // The devices the database knows are read through the camera controller.
    KXFotoSourceControllerRegistry* sources = KXFotoSourceControllerRegistry::instance();
    if (!sources->controller(KXFotoDatabaseRegistry::cameraDatabaseType()))
        sources->setController(KXFotoDatabaseRegistry::cameraDatabaseType(), new KXImporterCameraController);
}

KXImporterController::~KXImporterController()
{
    myImportMapping->cancelImport();
    myCopyThread->quit();
    // The loop stops within one chunk once it sees the flag, but a read
    // from a camera or card that no longer answers may never return: the
    // end of the program waits a bounded time and tells the user (once).
    // The thread is not terminated: unwound in the middle of the event
    // dispatch it leaves Qt's state broken for whatever runs next. It and
    // its worker are left to the end of the process instead (deleting a
    // running thread would abort the program); no copy takes its final
    // name before it is checked, so what is cut off stays only as hidden
    // temporary files.
    if (!myCopyThread->wait(myCopyStalled ? 0 : COPY_STOP_WAIT_MS)) {
        qWarning() << "the copy thread did not stop within" << COPY_STOP_WAIT_MS << "ms; leaving it to the end of the process";
        tellCopyStalled();
        myCopyThread->setParent(nullptr);
        KXFotoSafeContainer::cleanUpTemporaryFolders();
        return;
    }
    myImportMapping->deleteLater();
    KXFotoSafeContainer::cleanUpTemporaryFolders();
}

void KXImporterController::tellCopyStalled()
{
    if (myCopyStalled)
        return;
    myCopyStalled = true;
    KXRequest().warning(tr("Kopieren hängt"),
                        tr("Die Kamera oder Speicherkarte antwortet nicht mehr, das Kopieren lässt sich nicht "
                           "ordentlich beenden. Kopilo wird trotzdem beendet. Die fertig kopierten Fotos und Videos "
                           "bleiben im Zielordner „%1“, die übrigen sind nicht kopiert.")
                            .arg(QDir::toNativeSeparators(targetDirectory().absolutePath())));
}

void KXImporterController::setWizard(KXImporterMainWindow* wizard)
{
    myWizard = wizard;
    if (!myWizard)
        return;
    connect(myWizard, &KXImporterMainWindow::wizardRestarted, this, &KXImporterController::onWizardRestart);
    connect(myWizard, &QDialog::accepted, this, &KXImporterController::writeTracking);
    // The last step stays open after its photos were shown: closed there, the
    // import it finished is still one usage line.
    connect(myWizard, &KXImporterMainWindow::closedOnItsLastStep, this, &KXImporterController::writeTracking);
}

void KXImporterController::evaluateCommandLine(KXCommandLineParserImporter& parser)
{
    parser.processArguments();
    if (!parser.sourcePath().isEmpty())
        emit sourceDirectoryChanged(QUrl::fromLocalFile(parser.sourcePath()));
    if (!parser.targetPath().isEmpty())
        emit targetDirectoryChanged(QDir(parser.targetPath()));
}

void KXImporterController::configureSourceAndTarget(const KXFotoList& photos, const QDir& target)
{
    myImportMapping->configure(photos, target);
}

void KXImporterController::startImportingFotos()
{
    myCopying = true;
    myCancelPending = false;
    myImportMapping->startImportingFotos();
}

QDir KXImporterController::targetDirectory() const
{
    return myImportMapping->targetDirectory();
}

KXFotoList KXImporterController::targetFotos() const
{
    return myImportMapping->targetFotos();
}

KXFotoList KXImporterController::manifestedFotos() const
{
    return myImportMapping->manifestedFotos();
}

void KXImporterController::copyBackgroundFinished()
{
    myCopying = false;
    myCancelPending = false;
    trackManifestedFotos();
    emit importTaskComplete();
}

void KXImporterController::copyBackgroundCancelled()
{
    myCopying = false;
    myCancelPending = false;
    emit importTaskCancelled();
}

void KXImporterController::trackManifestedFotos()
{
    track(TrackingNumberOfFotos, myImportMapping->countManifestedFotos());
    trackFirstAndLastFotoTimestamp();
    KXAlreadyImportedFotosRegistry::instance()->registerFotos(myImportMapping->copiedSourceFotos());
}

void KXImporterController::trackFirstAndLastFotoTimestamp()
{
    // By capture time: the copies' file times are those of the copy, which
    // runs in name order.
    QDateTime first;
    QDateTime last;
    for (const KXFoto& photo : myImportMapping->manifestedFotos()) {
        const QDateTime taken = KXFotoAccess::pictureTaken(photo, IMPORT_TIMESTAMP_LOOKUP_PRIORITY);
        if (!taken.isValid())
            continue;
        if (!first.isValid() || taken < first)
            first = taken;
        if (!last.isValid() || last < taken)
            last = taken;
    }
    if (!first.isValid())
        return;
    track(TrackingFirstFoto, first);
    track(TrackingLastFoto, last);
}

bool KXImporterController::moveFilesToClusters(const QHash<QString, KXFotoList>& clusters)
{
    KXErrorHistory history;
    if (myImportMapping->moveFilesToSubDirs(clusters, &history)) {
        trackClustering(clusters.size());
        return true;
    }
    KXRequest request;
    const QMessageBox::StandardButton pressed = request.messageBox(
        tr("Es ist ein Fehler aufgetreten."), tr("Probleme bei der Erstellung von Verzeichnissen und Dateien."),
        history.toString(), QMessageBox::Warning, QMessageBox::Retry, QMessageBox::Ignore, QMessageBox::NoButton,
        QMessageBox::Retry);
    return pressed == QMessageBox::Ignore;
}

void KXImporterController::cancelOperation()
{
    if (myWizard && myScreenConfigureRating
        && myWizard->isCurrentScreen(myScreenConfigureRating))
        cancelRanking();
    else
        cancelImport();
}

bool KXImporterController::askCancelImport()
{
    KXRequest request;
    return request.yesNoQuestion(tr("Wirklich abbrechen?"), tr("Wollen Sie den Import wirklich abbrechen?"), QString(),
                                 false, QString());
}

bool KXImporterController::cancelImport()
{
    if (!askCancelImport())
        return false;
    myImportMapping->cancelImport();
    myCancelPending = myCopying;
    if (myWizard)
        myWizard->gotoFirstPage();
    return true;
}

void KXImporterController::cancelRanking()
{
    myScreenConfigureRating->setCancelRankingDialogVisible(true);
    KXRequest request;
    const bool cancel = request.yesNoQuestion(tr("Wirklich abbrechen?"),
                                              tr("Wollen Sie die Fotobewertung wirklich abbrechen?"), QString(), false,
                                              QString());
    myScreenConfigureRating->setCancelRankingDialogVisible(false);
    if (cancel)
        myScreenConfigureRating->cancelRanking();
    else
        myScreenConfigureRating->continueRanking();
}

bool KXImporterController::cancelImportAndWait()
{
    myImportMapping->cancelImport();
    if (!myCopying)
        return true;
    myCancelPending = true;
    // The answer arrives queued from the copy thread; both ends of the loop
    // are announced, a cancel seen too late ends as a completion. A device
    // that stopped answering holds the loop inside a read: the wait has a
    // limit, and the user is told why the program ends without the answer.
    QEventLoop wait;
    connect(this, &KXImporterController::importTaskCancelled, &wait, &QEventLoop::quit);
    connect(this, &KXImporterController::importTaskComplete, &wait, &QEventLoop::quit);
    QTimer::singleShot(COPY_STOP_WAIT_MS, &wait, &QEventLoop::quit);
    if (myCopying)
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (!myCopying)
        return true;
    qWarning() << "the copy loop did not stop within" << COPY_STOP_WAIT_MS << "ms";
    tellCopyStalled();
    return false;
}

bool KXImporterController::mayClose()
{
    if (!myCopying)
        return true;
    if (!askCancelImport())
        return false;
    cancelImportAndWait();
    return true;
}

void KXImporterController::onWizardRestart()
{
    if (myWizard)
        myWizard->gotoFirstPage();
}

void KXImporterController::writeTracking()
{
    myTracking.writeToLogFile();
}

void KXImporterController::trackClustering(int count)
{
    track(TrackingClusteringUsed, true);
    track(TrackingNumberOfClusters, count);
    if (myScreenConfigureClusters) {
        track(TrackingClusterThreshold, myScreenConfigureClusters->clusterCutThreshold());
        track(TrackingClusterRenamed, myScreenConfigureClusters->clusterRenamed());
    }
}

void KXImporterController::trackClusteringSkipped()
{
    track(TrackingClusteringUsed, false);
}

void KXImporterController::trackRankingUsed()
{
    track(TrackingRankingUsed, true);
}

void KXImporterController::trackRankingSkipped()
{
    track(TrackingRankingUsed, false);
}

bool KXImporterController::rankingUsed() const
{
    return myTracking.value(TrackingRankingUsed).toBool();
}
