#pragma once

#include "KXCalendarColorInfo.h"

#include <QImage>
#include <QPushButton>

// A checkable swatch of one filter colour. While checked it draws the
// style sheet's marker image over the swatch. "checked before" tells a
// click on the already chosen colour (which deselects it) from a first one.
class KXCalendarColorButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString selectedImage READ selectedImage WRITE setSelectedImage)
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor)
    // The style sheet sets it under this name.
    Q_PROPERTY(qreal otlineWidth READ otlineWidth WRITE setOtlineWidth)

public:
    enum ButtonShape { Rectangle = 0, Circle = 1 };

    KXCalendarColorButton(QWidget* parent, const KXCalendarColorInfo& info);

    QColor backgroundColor() const { return myInfo.color(); }
    QStringList backgroundColorNames() const { return myInfo.synonyms(); }
    bool isMandatory() const { return myInfo.isMandatory(); }
    bool wasCheckedBefore() const { return myCheckedBefore; }
    void setCheckedBefore(bool checkedBefore) { myCheckedBefore = checkedBefore; }
    ButtonShape buttonShape() const { return myShape; }
    void setButtonShape(ButtonShape shape) { myShape = shape; }
    QColor outlineColor() const { return myOutlineColor; }
    void setOutlineColor(const QColor& color) { myOutlineColor = color; }
    qreal otlineWidth() const { return myOutlineWidth; }
    void setOtlineWidth(qreal width) { myOutlineWidth = width; }
    QString selectedImage() const { return QString(); }
    void setSelectedImage(const QString& fileName) { mySelectedImage = QImage(fileName); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KXCalendarColorInfo myInfo;
    QImage mySelectedImage;
    bool myCheckedBefore = false;
    ButtonShape myShape = Rectangle;
    QColor myOutlineColor;
    qreal myOutlineWidth = 0;
};
