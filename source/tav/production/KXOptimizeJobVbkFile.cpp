/*
 * Saves a copy of the project that points to the files prepared by the photo jobs, and declares
 * that copy in the XML order. The path is chosen once and shared by the saving and the declaring
 * step. Saving reads the photo jobs' paths and checks their masks on disk, so those jobs must have
 * finished before it starts.
 */
#include "KXOptimizeJobVbkFile.h"

#include "KXAreaAbstract.h"
#include "KXImageDiskHandling.h"
#include "KXModelLoader.h"
#include "KXOptimizeJobFotoContainer.h"
#include "KXUniqueFilenameMaker.h"

#include <QDir>
#include <QMap>

namespace {
// A copy for production: the product keeps its own file and state.
const int PRODUCTION_COPY = 4;
// The prepared files lie beside the project file.
const QString SAME_FOLDER = QStringLiteral(".");
}

// The list is copied, so photo jobs added to the caller's list later are not seen here. The jobs
// themselves are only pointed to and must still exist when the project is saved.
KXOptimizeJobVbkFile::KXOptimizeJobVbkFile(const KXAPMStatus& status, KXModel* model,
                                           QList<KXOptimizeJobFotoContainer*>& fotoJobs)
    : KXOptimizeJob(status), myModel(model), myFotoJobs(fotoJobs)
{
}

QFileInfo KXOptimizeJobVbkFile::fileInPreparationDir() const
{
    if (!myFile) {
        const QDir preparation = KXImageDiskHandling::instance()->preparationDirectory();
        // A folder that could not be made has no canonical path.
        const QString canonical = preparation.canonicalPath();
        const QString folder = canonical.isEmpty() ? preparation.absolutePath() : canonical;
        const QFileInfo wanted(folder + QStringLiteral("/data.vbk"));
        // Asking for a unique name again could give a different one, and the part would then name
        // another file than the one saved; the first answer is therefore kept.
        myFile = std::make_unique<QFileInfo>(KXUniqueFilenameMaker::makeUniqueFileName(wanted, true));
        myFile->setCaching(false);
    }
    myFile->refresh();
    return *myFile;
}

bool KXOptimizeJobVbkFile::prepareHeavyStuff(KXErrorHistory* history)
{
    QMap<KXAreaAbstract*, QString> images;
    QMap<KXAreaAbstract*, QString> masks;
    for (const KXOptimizeJobFotoContainer* job : qAsConst(myFotoJobs)) {
        // An image path is entered without looking at the disk, whereas a mask counts only if its
        // file exists. Both maps are keyed by area, so of two jobs for one area the later one
        // wins.
        images.insert(job->area(), job->fileInPreparationDir().absoluteFilePath());
        const QFileInfo mask = job->alphaFileInPreparationDir(nullptr);
        if (mask.exists() && mask.isFile())
            masks.insert(job->area(), mask.absoluteFilePath());
    }
    // An empty map is passed as a null pointer, so the loader can tell that there is nothing to
    // replace.
    return KXModelLoader::saveFotoBook(fileInPreparationDir(), PRODUCTION_COPY, myModel,
                                       images.isEmpty() ? nullptr : &images, masks.isEmpty() ? nullptr : &masks,
                                       SAME_FOLDER, history, KXXMLRewriter(),
                                       KXPicVaultProject(KXExternalId(), QString()));
}

void KXOptimizeJobVbkFile::buildXTCI(QDomElement& element, int* orderPartId, const KXOCRBillPosition&) const
{
    buildXTCICommon(element, orderPartId);
}

void KXOptimizeJobVbkFile::buildXTCICommon(QDomElement& element, int* orderPartId) const
{
    if (!isWrittenFile(fileInPreparationDir()))
        return;
    // The project copy belongs to no page and no level: the null page and the -1 make
    // buildPartElement leave out both position attributes.
    QDomElement part = buildPartElement(element, orderPartId, QStringLiteral("metafile"), nullptr, -1);
    declareXtciFile(part, fileInPreparationDir());
}
