#pragma once

#include <QObject>
#include <QRectF>

// A design area of a page: its kind (photo 2, text 32, clipart 256, ...),
// its place in page units, its angle in whole degrees and its content
// (a photo's path, a text, a clipart id).
class KXAreaAbstract : public QObject
{
    Q_OBJECT

public:
    explicit KXAreaAbstract(int areaType, QObject* parent = nullptr) : QObject(parent), myAreaType(areaType) {}
    int areaType() const { return myAreaType; }
    QRectF rect() const { return myRect; }
    void setRect(const QRectF& rect) { myRect = rect; }
    int angle() const { return myAngle; }
    void setAngle(int angle) { myAngle = angle; }
    QString content() const { return myContent; }
    void setContent(const QString& content) { myContent = content; }

private:
    int myAreaType;
    QRectF myRect;
    int myAngle = 0;
    QString myContent;
};
