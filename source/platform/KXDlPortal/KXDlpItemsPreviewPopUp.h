#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>

class QLabel;
class QListWidget;

// The design example of a design element: its pictures, one large and all
// as a strip below to choose from. It opens without blocking the editor;
// showPopUp() goes through the prompt answerer, so tests see its title
// and nothing is shown to them.
class KXDlpItemsPreviewPopUp : public QDialog
{
    Q_OBJECT

public:
    // ratio: height to width of the pictures; count: how many there are.
    KXDlpItemsPreviewPopUp(const QString& theTitle, double theRatio, int theCount, QWidget* parent);

    QSize bigPreviewSize() const;
    int previewCount() const { return myImages.size(); }
    QList<QPixmap> previewImages() const { return myImages; }
    int shownImage() const { return myShown; }
    // Shows the dialog without waiting for it; true when it was shown (or
    // the answerer accepted it).
    bool showPopUp();

public slots:
    // Pictures that arrive replace the ones shown, in order.
    void setPreviewImages(const QList<QPixmap>& theImages);
    void showImage(int theIndex);

private:
    double myRatio;
    QList<QPixmap> myImages;
    int myShown = -1;
    QLabel* myBigPreview;
    QListWidget* myStrip;
};
