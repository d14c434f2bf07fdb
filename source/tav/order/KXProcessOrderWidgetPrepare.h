#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPropertyAnimation;

// The slideshow of order processing: a grid of picture labels in which the
// produced or uploaded images fade in one after the other at random
// places. When more images are expected than there are labels, a label a
// few places ahead fades out while the next one fades in.
class KXProcessOrderWidgetPrepare : public QWidget
{
    Q_OBJECT

public:
    explicit KXProcessOrderWidgetPrepare(QWidget* parent = nullptr);

    int rowCount() const { return myRows; }
    int columnCount() const { return myColumns; }
    QList<QLabel*> pictureLabels() const { return myLabels; }
    // Files of these kinds are never loaded: documents and the cover and
    // spine parts of products.
    static bool isSkippedFile(const QString& fileName);
    // 32-bit images with at least one sampled pixel that is not transparent.
    static bool isInteresting(const QImage& image);

public slots:
    void showImage(QString theFilename);
    void showImage(QImage theImage);
    void showText(QString theText);
    void setTotalImageCount(int count);

private:
    QLabel* createLabel();
    void appendBatch();
    void fillQueue();
    void animate(QLabel* target);

    QList<QLabel*> myLabels;
    QHash<QWidget*, QPropertyAnimation*> myAnimations;
    int myRows = 4;
    int myColumns = 6;
    int myTotalImageCount = 24;
    QList<int> myTargetQueue;
};
