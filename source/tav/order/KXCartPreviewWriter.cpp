#include "KXCartPreviewWriter.h"

#include "KXModel.h"
#include "KXScene.h"
#include "KXSceneRenderer.h"
#include "KXThumbnailCache.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>

namespace {
const int PREVIEW_RENDERING_RULE = 0x19D1180;
const QSize PREVIEW_SIZE(740, 493);
// Lossless all the same: zlib's level 4 instead of 6 writes the preview of
// photos in about half the time for some 8 % more bytes.
const int PREVIEW_PNG_QUALITY = 50;

QImage render(const KXModel* product, KXSceneRenderer::PhotoLoading loading, bool* complete)
{
    *complete = true;
    const KXScene* start = product ? product->editorStartScene() : nullptr;
    return start ? KXSceneRenderer::renderIntoImage(start, PREVIEW_SIZE, loading, complete) : QImage();
}
}

KXCartPreviewWriter::KXCartPreviewWriter()
{
    // One writer: the previews of one file land in the order they were drawn.
    myWriters.setMaxThreadCount(1);
    connect(KXThumbnailCache::instance(), &KXThumbnailCache::thumbnailReady, this,
            &KXCartPreviewWriter::drawReadyOnes);
}

KXCartPreviewWriter::~KXCartPreviewWriter()
{
    myWriters.waitForDone();
}

void KXCartPreviewWriter::startReadingPhotos(const KXModel* product)
{
    bool complete = true;
    render(product, KXSceneRenderer::PhotosInBackground, &complete);
}

void KXCartPreviewWriter::write(const std::shared_ptr<KXModel>& product, const QString& file)
{
    myUndrawn.insert(file, product);
    draw(file, false);
}

bool KXCartPreviewWriter::draw(const QString& file, bool waitForPhotos)
{
    const auto pending = myUndrawn.constFind(file);
    if (pending == myUndrawn.constEnd())
        return true;
    const std::shared_ptr<KXModel> product = pending->lock();
    bool complete = true;
    // Drawn while its photos are still read, it asks for them; their arrival
    // brings it back here.
    const QImage preview =
        render(product.get(), waitForPhotos ? KXSceneRenderer::WaitForPhotos : KXSceneRenderer::PhotosInBackground,
               &complete);
    if (!complete && !waitForPhotos)
        return false;
    myUndrawn.remove(file);
    myWriters.start([this, preview, file] {
        QSaveFile out(file);
        const bool written = out.open(QIODevice::WriteOnly) && preview.save(&out, "PNG", PREVIEW_PNG_QUALITY) &&
                             out.commit();
        if (written)
            QMetaObject::invokeMethod(this, [this, file] { emit previewWritten(file); }, Qt::QueuedConnection);
    });
    return true;
}

void KXCartPreviewWriter::drawReadyOnes()
{
    // Only once the reading is over: drawing at every single photo would
    // draw the same double page again and again.
    if (myUndrawn.isEmpty() || !KXThumbnailCache::instance()->isIdle())
        return;
    for (const QString& file : myUndrawn.keys())
        draw(file, false);
}

void KXCartPreviewWriter::finish(const QString& file)
{
    draw(file, true);
    myWriters.waitForDone();
}

void KXCartPreviewWriter::finishAll()
{
    for (const QString& file : myUndrawn.keys())
        draw(file, true);
    myWriters.waitForDone();
}

void KXCartPreviewWriter::cancel(const QString& file)
{
    myUndrawn.remove(file);
    myWriters.waitForDone();
}

void KXCartPreviewWriter::remove(const QString& file)
{
    cancel(file);
    QFile::remove(file);
}
