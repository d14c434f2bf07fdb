#pragma once

#include <QRectF>
#include <QString>

// One area of a template: its kind (KXAreaType bit: 2 photo, 32 text, 256
// clipart, ...), where it lies on the page and its turn in degrees. The
// templates of the registry give the place in fractions (0..1) of the page,
// so that they fit every page size; a layout just built from a page holds
// page units until the writer turns them into per mille. Design areas of
// theme contents also bring what they show (a text, or an image file) and
// the class their style sheet gives a look.
class KXTemplateAreaDefinition
{
public:
    KXTemplateAreaDefinition(int areaType, const QRectF& rect, double angle = 0)
        : myAreaType(areaType), myRect(rect), myAngle(angle)
    {
    }
    int areaType() const { return myAreaType; }
    bool isFotoArea() const { return myAreaType == FOTO_AREA; }
    QRectF rect() const { return myRect; }
    double angle() const { return myAngle; }
    QString content() const { return myContent; }
    void setContent(const QString& content) { myContent = content; }
    QString styleClass() const { return myStyleClass; }
    void setStyleClass(const QString& styleClass) { myStyleClass = styleClass; }
    bool operator==(const KXTemplateAreaDefinition& other) const
    {
        return myAreaType == other.myAreaType && myRect == other.myRect && myAngle == other.myAngle &&
               myContent == other.myContent && myStyleClass == other.myStyleClass;
    }

    static const int FOTO_AREA = 2;

private:
    int myAreaType;
    QRectF myRect;
    double myAngle;
    QString myContent;
    QString myStyleClass;
};
