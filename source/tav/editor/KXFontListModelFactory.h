#pragma once

#include <QObject>

class KXFontTester;
class QAbstractItemModel;
class QStringListModel;

// The two font lists of the text tools, kept up to date with the font tester.
class KXFontListModelFactory : public QObject
{
    Q_OBJECT

public:
    explicit KXFontListModelFactory(KXFontTester* fontTester, QObject* parent = nullptr);
    QAbstractItemModel* printableFontListModel() const;
    QAbstractItemModel* spotColorSupportingFontsListModel() const;

signals:
    void fontListModelsChanged(QAbstractItemModel* printable, QAbstractItemModel* spotColor);

private:
    void refresh();
    KXFontTester* myFontTester;
    QStringListModel* myPrintable;
    QStringListModel* mySpotColor;
};
