/*
 * Shows pictures in a grid of labels, each fading in at a randomly chosen cell while a cell due
 * soon fades out to make room. myTargetQueue holds the coming cell indexes in shuffled batches;
 * its front is the next cell to fill, and animate looks further along it. setTotalImageCount
 * builds grid, labels, animations and queue together, so they always fit each other; the
 * constructor calls it once to have a usable grid from the start.
 */
#include "KXProcessOrderWidgetPrepare.h"

#include "KXMediaDescriptor.h"
#include "KXMediaLoader.h"

#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QtMath>
#include <cstdlib>

namespace {
const int FULL_GRID_IMAGES = 24;
const int FADE_MS = 1332;
// Rows against columns of a grid that is half again as wide as high.
const double ROW_FACTOR = 0.816496580927726;
// Has to stay at or above the largest look-ahead in animate, which is 24 / 6 = 4 for the full
// grid; fillQueue leaves at least six entries.
const int MIN_QUEUE = 5;
}

KXProcessOrderWidgetPrepare::KXProcessOrderWidgetPrepare(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(5);
    grid->setContentsMargins(0, 0, 0, 0);
    setTotalImageCount(FULL_GRID_IMAGES);
}

bool KXProcessOrderWidgetPrepare::isSkippedFile(const QString& fileName)
{
    return fileName.endsWith(QLatin1String("pdf"), Qt::CaseInsensitive) ||
           fileName.contains(QLatin1String("cev"), Qt::CaseInsensitive) ||
           fileName.contains(QLatin1String("I_A"), Qt::CaseInsensitive) ||
           fileName.contains(QLatin1String("I_S"), Qt::CaseInsensitive);
}

// Looks for one sampled pixel that is more than half opaque, so that blank pictures take no cell.
// A null image has depth 0 and is turned down by the first test.
bool KXProcessOrderWidgetPrepare::isInteresting(const QImage& image)
{
    if (image.depth() != 32)
        return false;
    // Gives at most ten samples each way: a height of 100 has step 11 and rows 0 to 99. The added
    // 1 keeps the step above zero for images smaller than ten pixels, where the loops would never
    // end.
    const int rowStep = image.height() / 10 + 1;
    const int columnStep = image.width() / 10 + 1;
    for (int y = 0; y < image.height(); y += rowStep) {
        for (int x = 0; x < image.width(); x += columnStep) {
            if (qAlpha(image.pixel(x, y)) > 128)
                return true;
        }
    }
    return false;
}

void KXProcessOrderWidgetPrepare::setTotalImageCount(int count)
{
    myTotalImageCount = count;
    if (count >= FULL_GRID_IMAGES) {
        myRows = 4;
        myColumns = 6;
    } else {
        // For 10 images: 3.16 * 0.816 = 2.58, so 3 rows, and 10 / 3 = 3 columns. A count of zero
        // or less gives a single cell.
        myRows = qMax(1, qRound(std::sqrt(double(qMax(count, 0))) * ROW_FACTOR));
        myColumns = qMax(1, count / myRows);
    }
    // Indexes and pointers of the old grid go before its labels are deleted below; the animations
    // are children of those labels and die with them.
    myTargetQueue.clear();
    myLabels.clear();
    myAnimations.clear();
    appendBatch();
    auto* grid = static_cast<QGridLayout*>(layout());
    // takeAt gives up the layout item but not its widget, so both are deleted here.
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int row = 0; row < myRows; ++row) {
        for (int column = 0; column < myColumns; ++column) {
            QLabel* label = createLabel();
            myLabels << label;
            grid->addWidget(label, row, column);
        }
    }
}

QLabel* KXProcessOrderWidgetPrepare::createLabel()
{
    auto* label = new QLabel(this);
    label->setWordWrap(true);
    label->setObjectName(QStringLiteral("picture"));
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The label starts invisible through its effect rather than hidden, so it keeps its place in
    // the grid.
    auto* effect = new QGraphicsOpacityEffect(label);
    effect->setOpacity(0);
    label->setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", label);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(FADE_MS);
    myAnimations.insert(label, animation);
    return label;
}

void KXProcessOrderWidgetPrepare::appendBatch()
{
    QList<int> batch;
    for (int index = 0; index < myRows * myColumns; ++index)
        batch << index;
    // Shuffles in place, so a batch names each cell exactly once.
    for (int i = 1; i < batch.size(); ++i)
        batch.swapItemsAt(i, std::rand() % (i + 1));
    myTargetQueue << batch;
}

void KXProcessOrderWidgetPrepare::fillQueue()
{
    while (myTargetQueue.size() <= MIN_QUEUE)
        appendBatch();
}

void KXProcessOrderWidgetPrepare::showImage(QString theFilename)
{
    if (isSkippedFile(theFilename))
        return;
    const QImage image =
        KXMediaLoader::instance()->bitmap(KXMediaDescriptor(QFileInfo(theFilename), KXVideoFrameIndex()), QSize(-1, -1));
    showImage(image);
}

void KXProcessOrderWidgetPrepare::showImage(QImage theImage)
{
    fillQueue();
    QLabel* target = myLabels.value(myTargetQueue.first());
    // An image turned down leaves the queue as it is, and the next one gets this cell.
    if (!target || !isInteresting(theImage))
        return;
    const QSize size = target->size();
    const QPixmap pixmap = theImage.width() <= size.width() && theImage.height() <= size.height()
                               ? QPixmap::fromImage(theImage)
                               : QPixmap::fromImage(theImage.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (pixmap.isNull())
        return;
    // Has to run before the front entry is removed, as animate counts its look-ahead from the
    // target at position 0.
    animate(target);
    target->setPixmap(pixmap);
    fillQueue();
    myTargetQueue.removeFirst();
}

void KXProcessOrderWidgetPrepare::animate(QLabel* target)
{
    QPropertyAnimation* fadeIn = myAnimations.value(target);
    if (fadeIn) {
        // The same animation also serves as the fade-out, so it may be running backward or be half
        // done.
        fadeIn->stop();
        fadeIn->setCurrentTime(0);
        fadeIn->setDirection(QAbstractAnimation::Forward);
        fadeIn->start();
    }
    const int labelCount = myRows * myColumns;
    // With a cell for every image, nothing has to make room.
    if (myTotalImageCount <= labelCount)
        return;
    fillQueue();
    // With 24 cells this is the entry four places after the target; below 12 cells it is the very
    // next one.
    const int ahead = qMax(1, labelCount / 6);
    QPropertyAnimation* fadeOut = myAnimations.value(myLabels.value(myTargetQueue.value(ahead)));
    if (!fadeOut)
        return;
    fadeOut->stop();
    fadeOut->setCurrentTime(fadeOut->totalDuration());
    fadeOut->setDirection(QAbstractAnimation::Backward);
    fadeOut->start();
}

void KXProcessOrderWidgetPrepare::showText(QString theText)
{
    fillQueue();
    // The cell stays at the front of the queue, so the next text or accepted image replaces this
    // text.
    if (QLabel* target = myLabels.value(myTargetQueue.first()))
        target->setText(theText);
}
