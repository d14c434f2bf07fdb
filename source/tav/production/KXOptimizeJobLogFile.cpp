/*
 * Copies the program's log into the preparation directory for net orders and declares the copy as
 * a "metafile" part. Preparation and declaration meet only through the file on disk, whose name is
 * chosen once.
 */
#include "KXOptimizeJobLogFile.h"

#include "KXImageDiskHandling.h"
#include "KXLogger.h"
#include "KXUniqueFilenameMaker.h"

#include <QDir>

KXOptimizeJobLogFile::KXOptimizeJobLogFile(const KXAPMStatus& status) : KXOptimizeJob(status) {}

QFileInfo KXOptimizeJobLogFile::fileInPreparationDir() const
{
    // Chosen on first use and then kept: asking for a unique name again after the copy exists
    // could give a different file.
    if (!myFile) {
        const QFileInfo wanted(QDir(KXImageDiskHandling::instance()->preparationDirectory())
                                   .filePath(QStringLiteral("vbk.kxl")));
        myFile = std::make_unique<QFileInfo>(KXUniqueFilenameMaker::makeUniqueFileName(wanted, true));
        myFile->setCaching(false);
    }
    myFile->refresh();
    return *myFile;
}

bool KXOptimizeJobLogFile::prepareHeavyStuff(KXErrorHistory*)
{
    // A disc order carries no log.
    if (!currentKXInputSourceIsNet())
        return true;
    KXLogger* logger = KXLogger::instance();
    logger->logOptionChanges();
    logger->legacyLog(QStringLiteral("SEND LOG"));
    // The lines logged before this call can be part of the copy, "SENT LOG" cannot.
    logger->copyLogTo(fileInPreparationDir());
    logger->legacyLog(QStringLiteral("SENT LOG"));
    // A log that could not be copied only leaves its part out.
    return true;
}

void KXOptimizeJobLogFile::buildXTCI(QDomElement& element, int* orderPartId, const KXOCRBillPosition&) const
{
    buildXTCICommon(element, orderPartId);
}

void KXOptimizeJobLogFile::buildXTCICommon(QDomElement& element, int* orderPartId) const
{
    const QFileInfo file = fileInPreparationDir();
    // Covers disc orders and failed copies alike: a missing or empty file gets no part.
    if (!file.exists() || file.size() <= 0)
        return;
    QDomElement part = buildPartElement(element, orderPartId, QStringLiteral("metafile"), nullptr, -1);
    declareXtciFile(part, file);
}
