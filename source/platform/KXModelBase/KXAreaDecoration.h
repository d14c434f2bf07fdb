#pragma once

#include <QString>
#include <QtGlobal>

// How an area is decorated: its border (width in page units, colour as
// ARGB) and whether it casts a shadow. The default decoration is none.
class KXAreaDecoration
{
public:
    KXAreaDecoration() = default;
    KXAreaDecoration(int borderWidth, quint32 borderColor, bool shadow)
        : myBorderWidth(borderWidth), myBorderColor(borderColor), myShadow(shadow) {}

    int borderWidth() const { return myBorderWidth; }
    quint32 borderColor() const { return myBorderColor; }
    bool hasShadow() const { return myShadow; }
    bool isEmpty() const { return myBorderWidth == 0 && !myShadow; }

    // "width;colour;shadow", as the settings keep it; an unreadable text
    // gives no decoration.
    QString toString() const;
    static KXAreaDecoration fromString(const QString& text);

    bool operator==(const KXAreaDecoration& other) const
    {
        return myBorderWidth == other.myBorderWidth && myBorderColor == other.myBorderColor && myShadow == other.myShadow;
    }
    bool operator!=(const KXAreaDecoration& other) const { return !(*this == other); }

private:
    int myBorderWidth = 0;
    quint32 myBorderColor = 0xFF000000;
    bool myShadow = false;
};
