/*
 * Shows a row of pictures with the chosen one enlarged above it. The constructor fills the row
 * with grey placeholders through setPreviewImages(), which later takes the real pictures in the
 * same way. Choosing a row leads to showImage(), the one place that changes the large picture and
 * the shown index. Both picture sizes follow from the height-to-width ratio.
 */
#include "KXDlpItemsPreviewPopUp.h"

#include "KXRequest.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
const int BIG_WIDTH = 600;
const int STRIP_WIDTH = 96;

QPixmap placeholder(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0xee, 0xee, 0xee));
    return pixmap;
}
}

KXDlpItemsPreviewPopUp::KXDlpItemsPreviewPopUp(const QString& theTitle, double theRatio, int theCount,
                                               QWidget* parent)
    : QDialog(parent), myRatio(theRatio > 0 ? theRatio : 1.0), myBigPreview(new QLabel(this)),
      myStrip(new QListWidget(this))
{
    setObjectName(QStringLiteral("dlpItemsPreviewPopUp"));
    setWindowTitle(theTitle);
    // The dialog deletes itself when closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    myBigPreview->setAlignment(Qt::AlignCenter);
    myBigPreview->setFixedSize(bigPreviewSize());
    myStrip->setViewMode(QListView::IconMode);
    myStrip->setFlow(QListView::LeftToRight);
    myStrip->setWrapping(false);
    myStrip->setIconSize(QSize(STRIP_WIDTH, qRound(STRIP_WIDTH * myRatio)));
    myStrip->setFixedHeight(myStrip->iconSize().height() + 24);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(myBigPreview);
    layout->addWidget(myStrip);
    connect(myStrip, &QListWidget::currentRowChanged, this, &KXDlpItemsPreviewPopUp::showImage);
    // One grey picture per expected image, and at least one, so that the strip has a row to select
    // even for a count of 0.
    QList<QPixmap> first;
    for (int i = 0; i < qMax(1, theCount); ++i)
        first << placeholder(bigPreviewSize());
    setPreviewImages(first);
}

QSize KXDlpItemsPreviewPopUp::bigPreviewSize() const
{
    // The width is fixed and the height follows: a ratio of 0.5 gives 600 x 300.
    return QSize(BIG_WIDTH, qRound(BIG_WIDTH * myRatio));
}

bool KXDlpItemsPreviewPopUp::showPopUp()
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    prompt.title = windowTitle();
    prompt.objectName = objectName();
    prompt.dialog = this;
    return KXRequest::ask(prompt, [this] {
               show();
               return KXPromptAnswer::acceptedDialog();
           }).accepted;
}

void KXDlpItemsPreviewPopUp::setPreviewImages(const QList<QPixmap>& theImages)
{
    if (theImages.isEmpty())
        return;
    myImages = theImages;
    // Keeps the selection across a replacement as far as the new list reaches: index 4 becomes 2
    // when three pictures arrive, and the initial -1 becomes 0.
    const int shown = qBound(0, myShown, myImages.size() - 1);
    // Clearing and refilling the strip changes its current row, which would call showImage() in
    // the middle of the rebuild.
    myStrip->blockSignals(true);
    myStrip->clear();
    for (const QPixmap& image : myImages)
        myStrip->addItem(new QListWidgetItem(QIcon(image), QString()));
    myStrip->setCurrentRow(shown);
    myStrip->blockSignals(false);
    // Without this reset showImage() would take the unchanged index for the picture already shown
    // and leave the old one standing.
    myShown = -1;
    showImage(shown);
}

void KXDlpItemsPreviewPopUp::showImage(int theIndex)
{
    if (theIndex < 0 || theIndex >= myImages.size() || theIndex == myShown)
        return;
    myShown = theIndex;
    myBigPreview->setPixmap(
        myImages.at(theIndex).scaled(bigPreviewSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
