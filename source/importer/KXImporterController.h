#pragma once

#include "KXFoto.h"
#include "KXImporterTracking.h"

#include <QDir>
#include <QHash>
#include <QObject>
#include <QUrl>

class KXFotoDatabaseCamera;
class KXCommandLineParserImporter;
class KXImportMapping;
class KXImporterMainWindow;
class KXImporterScreenConfigureClusters;
class KXImporterScreenConfigureRating;
class QThread;

// The importer's flow: owns the copy worker and its thread "Fotokopierer",
// relays the copy's progress to the screens, asks the abort questions,
// registers the copied photos and collects the usage-statistics line.
// A cancel is a flag the worker answers within one chunk; whoever must see
// the copy end waits for that answer (or for the thread), at most 3 s: a
// stalled device may hold the loop for ever, and then the user is told and
// the program ends anyway, leaving the hanging thread to the process's end.
class KXImporterController : public QObject
{
    Q_OBJECT

public:
    KXImporterController();
    ~KXImporterController() override;

    void setWizard(KXImporterMainWindow* wizard);
    KXImporterMainWindow* wizard() const { return myWizard; }
    void setScreenConfigureClusters(KXImporterScreenConfigureClusters* screen) { myScreenConfigureClusters = screen; }
    void setScreenConfigureRating(KXImporterScreenConfigureRating* screen) { myScreenConfigureRating = screen; }

    void evaluateCommandLine(KXCommandLineParserImporter& parser);
    void configureSourceAndTarget(const KXFotoList& photos, const QDir& target);
    QDir targetDirectory() const;
    KXFotoList targetFotos() const;
    KXFotoList manifestedFotos() const;
    bool moveFilesToClusters(const QHash<QString, KXFotoList>& clusters);

    // A copy loop runs (or is requested and has not answered yet).
    bool isCopying() const { return myCopying; }
    // A cancel was asked for and the worker has not acknowledged it yet;
    // step 1 keeps Next disabled meanwhile.
    bool isCancelPending() const { return myCancelPending; }
    // The abort question for a running copy; true when the user confirmed
    // and the copy is now being cancelled.
    bool cancelImport();
    void cancelRanking();
    // Sets the cancel flag and returns once the copy loop has ended (true),
    // or after 3 s, when the user has been told that it hangs (false).
    bool cancelImportAndWait();
    // Whether the window may close now: during a copy only when the user
    // confirms the abort question, and then only after the copy stopped.
    bool mayClose();

    void track(const KXImporterTrackingEnum& key, const QVariant& value) { myTracking.track(key, value); }
    const KXImporterTracking& tracking() const { return myTracking; }
    void trackClustering(int count);
    void trackClusteringSkipped();
    void trackRankingUsed();
    void trackRankingSkipped();
    bool rankingUsed() const;
    void setRankingDoneShown(bool shown) { myRankingDoneShown = shown; }
    bool rankingDoneShown() const { return myRankingDoneShown; }

    KXImportMapping* importMapping() const { return myImportMapping; }
    QThread* copyThread() const { return myCopyThread; }

signals:
    void sourceDirectoryChanged(const QUrl& source);
    void targetDirectoryChanged(const QDir& target);
    void importTaskProgress(int currentStep, int totalSteps);
    void importTaskComplete();
    // The worker has seen the cancel flag and stopped.
    void importTaskCancelled();

public slots:
    void startImportingFotos();
    void copyBackgroundFinished();
    void onWizardRestart();
    void writeTracking();
    void cancelOperation();

private slots:
    void copyBackgroundCancelled();

private:
    // The photo browser's record of cameras and phones, prepared once here.
    KXFotoDatabaseCamera* cameraDatabase() const;
    void setupCameraDatabase();
    bool askCancelImport();
    // The message that the copy hangs and the program ends without it; once.
    void tellCopyStalled();
    void trackManifestedFotos();
    void trackFirstAndLastFotoTimestamp();

    KXImporterMainWindow* myWizard = nullptr;
    KXImporterScreenConfigureClusters* myScreenConfigureClusters = nullptr;
    KXImporterScreenConfigureRating* myScreenConfigureRating = nullptr;
    KXImportMapping* myImportMapping = nullptr;
    KXImporterTracking myTracking;
    bool myRankingDoneShown = false;
    bool myCopying = false;
    bool myCancelPending = false;
    bool myCopyStalled = false;
    QThread* myCopyThread = nullptr;
};
