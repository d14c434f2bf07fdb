/*
 * Makes the video file of a QR-code area and declares it in the order. The constructor settles the
 * file's path in the video info, prepareHeavyStuff puts the video there and, if needed, cuts it
 * into parts, and the order methods then describe what is on disk. They read file sizes and the
 * split count, so they belong after the preparation. Path and split count live in the shared info,
 * which lets jobs of the same video describe the same files.
 */
#include "KXOptimizeJobQRCodeArea.h"

#include "KXAreaQRCode.h"
#include "KXItemPrintFun.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"
#include "KXVideo.h"
#include "KXVideoConverter.h"

#include <QDebug>
#include <QFile>

#include <memory>
#include <vector>

namespace {
constexpr KXErrorType VIDEO_FILE_FAILED = 256;
// A trimmed video costs by its size: it is read and written once more.
constexpr qint64 BYTES_PER_COST_UNIT = 20000;
} // namespace

KXOptimizeJobQRCodeArea::KXOptimizeJobQRCodeArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaQRCode* area,
                                                 const KXProductionRenderingRule& rule,
                                                 const QSharedPointer<KXOptimizeJobVideoInfo>& info)
    : KXOptimizeJobArea(status, item, area, rule, QString()),
      myInfo(info ? info : QSharedPointer<KXOptimizeJobVideoInfo>::create())
{
    // A valid info already carries the path chosen by an earlier job; a new name here would part
    // the jobs that share it.
    if (myInfo->isValid())
        return;
    const QFileInfo file = fileInPreparationDir();
    myInfo->setTempFileInfo(file);
    // The empty file keeps the name from being handed out again.
    QFile placeholder(file.absoluteFilePath());
    if (!placeholder.open(QIODevice::WriteOnly))
        qWarning() << "could not reserve" << file.absoluteFilePath();
}

KXAreaQRCode* KXOptimizeJobQRCodeArea::qrCodeArea() const
{
    return qobject_cast<KXAreaQRCode*>(area());
}

QFileInfo KXOptimizeJobQRCodeArea::videoSourceFile() const
{
    const KXAreaQRCode* code = qrCodeArea();
    return code ? QFileInfo(code->video().localFilePath()) : QFileInfo();
}

KXIntRange KXOptimizeJobQRCodeArea::trimRange() const
{
    return area()->decoration().frameBounds();
}

// A range of a single frame, or one equal to the whole video, counts as untrimmed. With frames 0
// to 299, a range of 30 to 120 is trimmed, while 0 to 299 is copied.
bool KXOptimizeJobQRCodeArea::mustTrim() const
{
    const KXIntRange trim = trimRange();
    // Checked first: reading the video's length runs an outside program.
    if (!trim.isValid() || !(trim.first() < trim.last()))
        return false;
    const KXVideo video = KXVideo::create(KXFoto(videoSourceFile()), false);
    const KXIntRange full(video.firstFrame().value(), video.lastFrame().value());
    return trim != full;
}

QFileInfo KXOptimizeJobQRCodeArea::fileInPreparationDir() const
{
    // The suffix must fit what copyOrConvert will write: the converter's MP4, or the source's own
    // format, so that an untrimmed "Clip.MOV" asks for "V.mov". The choice is made at
    // construction, so the area's frames must not change between then and the preparation.
    const QString suffix = mustTrim() ? QStringLiteral("mp4") : videoSourceFile().suffix().toLower();
    const std::unique_ptr<QFileInfo> file(uniqueFileInPreparationDirectory(QStringLiteral("V.") + suffix));
    return file ? *file : QFileInfo();
}

// The index is added after the full name, suffix included: "V.mp4" has the parts "V.mp4-part0",
// "V.mp4-part1" and so on, in the same folder.
QFileInfo KXOptimizeJobQRCodeArea::splitFileInfo(int index) const
{
    return QFileInfo(QStringLiteral("%1-part%2").arg(myInfo->tempFileInfo().absoluteFilePath()).arg(index));
}

int KXOptimizeJobQRCodeArea::calculatePreparationCosts() const
{
    if (!mustTrim())
        return 1;
    // A source of 50,000,000 bytes costs 2500 units, against 1 for a plain copy.
    return int(videoSourceFile().size() / BYTES_PER_COST_UNIT);
}

void KXOptimizeJobQRCodeArea::changeRelativeProgress(double fraction)
{
    // The converter's fraction is scaled to this job's cost units: 0.5 of 2500 units reports 1250.
    setAllreadyIndicatedProgress(int(fraction * preparationCosts(false)));
}

bool KXOptimizeJobQRCodeArea::copyOrConvert(const QFileInfo& target)
{
    if (mustTrim()) {
        const KXIntRange trim = trimRange();
        KXVideoConverter converter(KXFoto(videoSourceFile()), KXFoto(target), KXVideoFrameIndex(trim.first()),
                                   KXVideoFrameIndex(trim.last()));
        // Connected before convert() is called, so that progress arrives while the conversion
        // runs.
        connect(&converter, &KXVideoConverter::relativeProgressChanged, this,
                &KXOptimizeJobQRCodeArea::changeRelativeProgress);
        return converter.convert();
    }
    // QFile::copy does not overwrite, so the target must not exist; prepareHeavyStuff removes the
    // empty placeholder beforehand.
    return QFile::copy(videoSourceFile().absoluteFilePath(), target.absoluteFilePath());
}

// The file's state on disk decides the work: an empty file is only the reserved name and is
// removed, one with content counts as done, and a missing one is made.
bool KXOptimizeJobQRCodeArea::prepareHeavyStuff(KXErrorHistory* history)
{
    QFileInfo file = myInfo->tempFileInfo();
    file.refresh();
    if (file.exists() && file.size() == 0)
        QFile::remove(file.absoluteFilePath());
    // QFileInfo caches what it has read, so it is refreshed after each change on disk; otherwise
    // the removed placeholder could still seem to exist.
    file.refresh();
    // Another job of the same video made it already.
    if (file.exists())
        return true;

    if (!copyOrConvert(file)) {
        if (history)
            history->append(VIDEO_FILE_FAILED, tr("Video %1").arg(sourceFileName()));
        // No half video may reach the order.
        QFile::remove(file.absoluteFilePath());
        return false;
    }
    file.refresh();
    // Only a net order is split, and a file of exactly SPLIT_SIZE stays whole.
    if (!currentKXInputSourceIsNet() || file.size() <= SPLIT_SIZE)
        return true;
    const bool ok = splitTheFile();
    if (!ok && history)
        history->append(VIDEO_FILE_FAILED, tr("Video part %1").arg(sourceFileName()));
    return ok;
}

bool KXOptimizeJobQRCodeArea::splitTheFile()
{
    QFile video(myInfo->tempFileInfo().absoluteFilePath());
    if (!video.open(QIODevice::ReadOnly))
        return false;
    std::vector<char> buffer(static_cast<size_t>(SPLIT_SIZE));
    for (;;) {
        // Reads at most SPLIT_SIZE bytes a turn into the one buffer: 12,000,000 bytes give parts
        // of 5, 5 and 2 million. A read of 0 is the end of the file and success; a negative one is
        // an error.
        const qint64 read = video.read(buffer.data(), SPLIT_SIZE);
        if (read <= 0)
            return read == 0;
        // The split count so far is the index of the next part, so it is raised only after the
        // part has been written under it.
        const bool written = writeIntoSplitFile(myInfo->countVideoSplits(), buffer.data(), read);
        myInfo->increaseVideoSplits();
        if (!written)
            return false;
    }
}

bool KXOptimizeJobQRCodeArea::writeIntoSplitFile(int index, const char* data, qint64 size)
{
    QFile part(splitFileInfo(index).absoluteFilePath());
    // Truncate clears a longer part left under the same name, whose tail would otherwise remain.
    if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 written = part.write(data, size);
    part.close();
    return written == size;
}

void KXOptimizeJobQRCodeArea::buildXtciSplits(QDomElement& part) const
{
    QDomElement splits = part.ownerDocument().createElement(QStringLiteral("splits"));
    part.appendChild(splits);
    // Numbers run from 0 and match the indexes used when the parts were written, so each entry
    // finds its file and size.
    for (int index = 0; index < myInfo->countVideoSplits(); ++index) {
        const QFileInfo file = splitFileInfo(index);
        QDomElement split = part.ownerDocument().createElement(QStringLiteral("split"));
        split.setAttribute(QStringLiteral("no"), index);
        split.setAttribute(QStringLiteral("filename"), file.absoluteFilePath());
        split.setAttribute(QStringLiteral("filesize"), QString::number(file.size()));
        splits.appendChild(split);
    }
}

void KXOptimizeJobQRCodeArea::buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const
{
    // The video is declared only when the item has bought video articles; otherwise the order gets
    // no part for it.
    if (!item() || item()->boughtVideos().articles().isEmpty())
        return;
    QDomElement part = buildPartElement(parent, orderPartId, QStringLiteral("video"), page, effectiveZLevel());
    part.setAttribute(QStringLiteral("text"), videoSourceFile().fileName());
    QFileInfo video = myInfo->tempFileInfo();
    // The info's cached size may still be that of the empty placeholder, so it is read anew before
    // the file is declared.
    video.refresh();
    declareXtciFile(part, video);
    if (myInfo->countVideoSplits() > 1)
        buildXtciSplits(part);
    declareXtciPosition(part, effectiveRotatedRect(page), true);
}

void KXOptimizeJobQRCodeArea::buildXTCICommon(QDomElement& parent, int* orderPartId) const
{
    const KXPageList pages = productionPages();
    if (pages.isEmpty())
        qWarning() << "strange: QRCode is on no page!";
    // An area on two rendered pages yields two parts, each with its own position but naming the
    // same video file.
    for (KXPage* page : pages) {
        if (shouldRenderAreaOnPage(page))
            buildXTCIFilePart(parent, orderPartId, page);
    }
}

void KXOptimizeJobQRCodeArea::buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition&) const
{
    buildXTCICommon(parent, orderPartId);
}

QStringList KXOptimizeJobQRCodeArea::toOrderTxt(int number, KXPage* page) const
{
    QFileInfo video = myInfo->tempFileInfo();
    video.refresh();
    return KXOrderTxtPartBuilder::videoPart(number, video, page->productionPageNumber(), effectiveRotatedRect(page),
                                            effectiveZLevel());
}

QStringList KXOptimizeJobQRCodeArea::toOrderTxt(int* fileCounter, int*, int*) const
{
    int ownCounter = 1;
    // Without a caller's counter the numbering starts at 1 and is dropped afterwards. Otherwise
    // each rendered page takes one number, though the file is the same: from 4, two pages take 4
    // and 5 and leave 6.
    int* counter = fileCounter ? fileCounter : &ownCounter;
    QStringList lines;
    for (KXPage* page : productionPages()) {
        if (!shouldRenderAreaOnPage(page))
            continue;
        lines += toOrderTxt(*counter, page);
        *counter += 1;
    }
    return lines;
}
