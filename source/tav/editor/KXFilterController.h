#pragma once

#include "KXController.h"
#include "KXFilterSettings.h"
#include "KXSingleton.h"

#include <QPointer>
#include <QStringList>

class KXProgressDialogController;
class QCheckBox;
class QComboBox;
class QDialog;
class QSlider;

// Finds the photos of a folder that resemble a reference photo: asks for
// the folder and the conditions (taken on the same occasion, looking
// similar), remembers the conditions in the general settings and the
// folders for the rest of the session, and hands the matches to the photo
// browser as search results.
class KXFilterController : public KXController, public KXSingleton<KXFilterController>
{
    Q_OBJECT
    friend class KXSingleton<KXFilterController>;

public:
    ~KXFilterController() override;

    // The folder the dialog starts with for the reference photo.
    QString determineSourcePath(KXFotoSafeContainer* safeContainer) const;
    // The folder most of the edited product's photos come from.
    QString determineMostUsedFolder() const;
    // The folder most of the photos' originals lie in, the first by name of
    // equally used ones; empty when no original exists.
    static QString mostUsedFolder(const KXFotoList& fotos);
    // Shows the dialog; true when the user accepted it, which keeps its values.
    bool runDialog(const QString& startFolder);
    // Searches the source folder and hands the result to the photo browser.
    void filter();

    bool similarityFlag() const { return mySimilarity; }
    bool sameOccasionFlag() const { return mySameOccasion; }
    QString sourcePath() const { return mySourcePath; }
    double threshold() const { return myThreshold; }
    int testerLevel() const { return myTesterLevel; }
    QStringList folderHistory() const { return myHistory; }
    KXFoto referenceFoto() const { return myReference; }
    // The progress of the running search, which the user may cancel.
    KXProgressDialogController* progress() const { return myProgress; }

public slots:
    void run(const KXFoto& sourceFoto, KXFotoSafeContainer* safeContainer);
    void raiseDirectorySelectionDialog();
    void clusterCheckToggled(bool checked);
    void similarityCheckToggled(bool checked);

private:
    KXFilterController();
    QDialog* createDialog(const QString& startFolder);
    void takeDialogValues();
    void populateDirectoryComboBoxWithHistory();
    void updateDirectoryComboxBoxAndHistory(const QString& folder);
    KXFotoList insertClusters(const KXFotoList& candidates);
    KXFotoList insertSimilarItems(const KXFotoList& candidates);

    bool mySimilarity = true;
    bool mySameOccasion = true;
    QString mySourcePath;
    double myThreshold = 0.0;
    int myTesterLevel = 3;
    // Newest first; kept for the session only.
    QStringList myHistory;
    KXFoto myReference;
    KXProgressDialogController* myProgress;
    // Valid while the dialog exists.
    QPointer<QComboBox> myDirectoryComboBox;
    QPointer<QCheckBox> myClusterCheckBox;
    QPointer<QCheckBox> mySimilarityCheckBox;
    QPointer<QSlider> mySlider;
};
