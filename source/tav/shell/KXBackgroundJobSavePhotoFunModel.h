#pragma once

#include "KXBackgroundJob.h"

#include <QDomDocument>
#include <QMutex>
#include <QPointer>
#include <QString>

#include <memory>

class KXDeferredTrackTexts;

class KXModel;

// Background job that writes the edited product's auto-restore copy. The
// product is turned into a document when the job is made (in the GUI
// thread; a big one's beforehand in slices, KXAutosaveSnapshot), so the
// worker never reads a product that is being edited; the
// worker gives the tracks their points (KXDeferredTrackTexts, seconds for
// a book at the bounds), turns the document, which nobody changes any
// more, into text, writes it aside and renames it over the copy, and
// leaves the copy alone when the product has been closed in the meantime.
//
// A product beyond the bounds of project files is still protected: its
// copy leaves out the tracks and texts that make it that large, those the
// last copy did not hold first (KXAutosaveReduction), and the user is told
// what the copy lacks. Where that cannot help, the copy is not renewed and
// the user hears whether an older copy stays, and from when.
class KXBackgroundJobSavePhotoFunModel : public KXBackgroundJob
{
public:
    explicit KXBackgroundJobSavePhotoFunModel(KXModel* model);
    // The copy of the product's document built already (KXAutosaveSnapshot).
    KXBackgroundJobSavePhotoFunModel(KXModel* model, const QDomDocument& document,
                                     const std::shared_ptr<KXDeferredTrackTexts>& deferredTracks);

    KXBackgroundJob* clone() const override { return new KXBackgroundJobSavePhotoFunModel(*this); }
    KXResourceIDSet resources() const override { return myResources; }
    bool doStuff() const override;
    bool operator==(const KXBackgroundJob& other) const override;
    int hash() const override { return 2; }

    // Area kinds whose photos the job declares: photo areas, photo
    // backgrounds and the two legacy map kinds.
    static constexpr int PHOTO_AREA_TYPES = 2 | 4 | 8 | 16;
    // Attribute of the copy's root that names the product's project file.
    static constexpr const char* PROJECT_FILE_ATTRIBUTE = "projectfile";

    // Removes the folder to with all it holds and renames from to to.
    static bool moveDir(const QString& from, const QString& to);

    // Serialises the runs of all jobs of this class.
    static QRecursiveMutex myMutex;

private:
    void determineResources();
    void take(const QDomDocument& document, const std::shared_ptr<KXDeferredTrackTexts>& deferredTracks);

    QPointer<KXModel> myModel;
    KXResourceIDSet myResources;
    // Taken while an editing step was half done: nothing is saved.
    bool myInsideMacro = false;
    // Shared with the job's clones; written under the class mutex only.
    QDomDocument myDocument;
    std::shared_ptr<KXDeferredTrackTexts> myDeferredTracks;
    QString myTarget;
    QString myProjectFile;
    // Order of the states taken, across all jobs of this class.
    quint64 mySnapshot = 0;
};
