#pragma once

#include <QAction>
#include <QAbstractItemModel>
#include <QPointer>


// The font family choice of the text tools: it offers the printable fonts
// and, for spot-colour texts, the fonts that support spot colour.
class KXFontFamilyAction : public QAction
{
    Q_OBJECT

public:
    explicit KXFontFamilyAction(QObject* parent = nullptr) : QAction(parent) {}
    QAbstractItemModel* printableFonts() const { return myPrintable; }
    QAbstractItemModel* spotColorFonts() const { return mySpotColor; }
    void chooseFontFamily(const QString& family) { emit fontFamilyChanged(family); }
    // Offers the fonts that print in spot colour instead of the printable ones.
    bool spotColorMode() const { return mySpotColorMode; }
    void setSpotColorMode(bool on) { mySpotColorMode = on; }

public slots:
    void setFontModels(QAbstractItemModel* printable, QAbstractItemModel* spotColor);

signals:
    void fontFamilyChanged(QString family);

private:
    QPointer<QAbstractItemModel> myPrintable;
    QPointer<QAbstractItemModel> mySpotColor;
    bool mySpotColorMode = false;
};
