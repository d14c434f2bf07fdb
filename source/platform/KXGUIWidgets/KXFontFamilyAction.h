#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QWidgetAction>

class QComboBox;

// The font family choice of the text tools: a box that offers the printable
// fonts and, for spot-colour texts, the fonts that support spot colour.
class KXFontFamilyAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit KXFontFamilyAction(QObject* parent = nullptr) : QWidgetAction(parent) {}
    QAbstractItemModel* printableFonts() const { return myPrintable; }
    QAbstractItemModel* spotColorFonts() const { return mySpotColor; }
    void chooseFontFamily(const QString& family) { emit fontFamilyChanged(family); }
    // Offers the fonts that print in spot colour instead of the printable ones.
    bool spotColorMode() const { return mySpotColorMode; }
    void setSpotColorMode(bool on);
    // Shows the family without announcing it.
    void setCurrentFamily(const QString& family);
    QString currentFamily() const { return myFamily; }

public slots:
    void setFontModels(QAbstractItemModel* printable, QAbstractItemModel* spotColor);

signals:
    void fontFamilyChanged(QString family);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    QAbstractItemModel* offeredFonts() const { return mySpotColorMode ? mySpotColor : myPrintable; }
    void showIn(QComboBox* box) const;

    QPointer<QAbstractItemModel> myPrintable;
    QPointer<QAbstractItemModel> mySpotColor;
    bool mySpotColorMode = false;
    QString myFamily;
};
