/*
 * Builds the project files that the benchmark opens. For a photo book, write() first gets the
 * source photos, links them under numbered names in a folder beside the project file, then spreads
 * the paths evenly over a bounded number of double pages and saves the model. The model is built
 * only once every path is there. photoLinks() uses the same linking without a book, and
 * writeDiary() needs no photos.
 */
#include "OpeningBook.h"

#include "SyntheticPhotos.h"

#include "KXDiaryText.h"

#include "KXAreaFoto.h"
#include "KXAreaText.h"
#include "KXAreaType.h"
#include "KXModel.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QDir>
#include <QFileInfo>
#include <QtMath>

#include <memory>
#include <unistd.h>

namespace {
// A4 portrait in tenths of a millimetre.
const QSizeF PAGE(2100, 2970);
const qreal MARGIN = 100;
const qreal GAP = 20;
const int MOST_DOUBLE_PAGES = 48;
const int FEWEST_DOUBLE_PAGES = 12;
// Distinct photo files behind the links: enough that a double page rarely
// shows one twice.
const int SOURCE_PHOTOS = 64;

// A grid of as many frames as photos on the page.
void fillPage(KXPage* page, const QStringList& photos)
{
    const int count = photos.size();
    // An empty page would get zero columns, and the divisions below would divide by zero.
    if (count == 0)
        return;
    // Nearly square, with the rows rounded up: 31 photos give 6 columns and (31 + 5) / 6 = 6 rows,
    // the last one partly empty.
    const int columns = qCeil(qSqrt(count));
    const int rows = (count + columns - 1) / columns;
    const qreal width = (PAGE.width() - 2 * MARGIN) / columns;
    const qreal height = (PAGE.height() - 2 * MARGIN) / rows;
    for (int i = 0; i < count; ++i) {
        auto* area = page->addArea<KXAreaFoto>(KXAreaTypePhoto);
        area->setRect(QRectF(MARGIN + (i % columns) * width, MARGIN + (i / columns) * height, width - GAP, height - GAP));
        area->setFoto(KXFoto(photos.at(i)));
    }
}

// The links "foto-NNNN.jpg" in the folder, one per photo of the book.
QStringList linkPhotos(const QString& folder, int count, const QStringList& sources)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("foto-%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        // A name that exists is kept, so a second run makes only what is missing. Hard links
        // cannot cross file systems, so a copy is tried next; if that fails too, the whole list is
        // given up.
        if (!QFileInfo::exists(path)
            && ::link(QFile::encodeName(sources.at(i % sources.size())).constData(), QFile::encodeName(path).constData()) != 0
            && !QFile::copy(sources.at(i % sources.size()), path))
            return QStringList();
        paths << path;
    }
    return paths;
}
}

int OpeningBook::doublePagesFor(int photos)
{
    // Four photos to a double page, rounded up: 50 give 53 / 4 = 13, while 800 would give 200 and
    // are held at 48.
    return qBound(FEWEST_DOUBLE_PAGES, (photos + 3) / 4, MOST_DOUBLE_PAGES);
}

QStringList OpeningBook::photoLinks(const QString& folder, int count, const QString& photoFolder)
{
    const QStringList sources = SyntheticPhotos::ensure(photoFolder, SOURCE_PHOTOS);
    return sources.isEmpty() ? QStringList() : linkPhotos(folder, count, sources);
}

bool OpeningBook::write(const QString& projectFile, int photos, const QString& photoFolder)
{
    const QStringList sources = SyntheticPhotos::ensure(photoFolder, SOURCE_PHOTOS);
    if (sources.isEmpty())
        return false;
    const QFileInfo project(projectFile);
    const QStringList paths =
        linkPhotos(project.dir().filePath(project.completeBaseName() + QStringLiteral("_fotos")), photos, sources);
    // A failure returns an empty list. Comparing the sizes still lets a book of 0 photos through.
    if (paths.size() != photos)
        return false;
    const std::unique_ptr<KXModel> model(new KXModel);
    model->setArticleId(1001);
    model->setTitle(QStringLiteral("Fotobuch mit %1 Fotos").arg(photos));
    const int doublePages = doublePagesFor(photos);
    for (int s = 0; s < doublePages; ++s) {
        // Each range starts where the one before ended, so no photo is lost or repeated. With 50
        // photos on 13 double pages the first range is 0 to 3, end excluded, and its middle 2: two
        // photos on the first page, one on the second.
        const int first = s * photos / doublePages;
        const int end = (s + 1) * photos / doublePages;
        const int middle = (first + end + 1) / 2;
        KXScene* scene = model->addScene();
        for (const auto& range : {qMakePair(first, middle), qMakePair(middle, end)}) {
            KXPage* page = scene->addPage(2);
            page->setSize(PAGE);
            fillPage(page, paths.mid(range.first, range.second - range.first));
        }
    }
    return KXModelSaver::save(*model, project.absoluteFilePath());
}

bool OpeningBook::writeDiary(const QString& projectFile, int characters)
{
    const QString diary = diaryHtml(characters);
    const std::unique_ptr<KXModel> model(new KXModel);
    model->setArticleId(1001);
    model->setTitle(QStringLiteral("Tagebuch"));
    for (const QString& html : {diary, QStringLiteral("<p>Zuhause</p>")}) {
        KXPage* page = model->addScene()->addPage(8);
        page->setSize(QSizeF(2 * PAGE.width(), PAGE.height()));
        auto* text = page->addArea<KXAreaText>(KXAreaTypeText);
        // The caption has 14 characters and gets the low frame.
        text->setRect(QRectF(200, 200, 1800, html.size() > 100 ? 2500 : 400));
        text->setHtml(html);
    }
    return KXModelSaver::save(*model, QFileInfo(projectFile).absoluteFilePath());
}
