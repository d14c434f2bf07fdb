#include "KXFontListModelFactory.h"

#include "KXFontTester.h"

#include <QStringListModel>

KXFontListModelFactory::KXFontListModelFactory(KXFontTester* fontTester, QObject* parent)
    : QObject(parent), myFontTester(fontTester), myPrintable(new QStringListModel(this)),
      mySpotColor(new QStringListModel(this))
{
    refresh();
    if (fontTester)
        connect(fontTester, &KXFontTester::fontsChanged, this, [this] {
            refresh();
            emit fontListModelsChanged(myPrintable, mySpotColor);
        });
}

void KXFontListModelFactory::refresh()
{
    if (!myFontTester)
        return;
    myPrintable->setStringList(myFontTester->goodFonts());
    mySpotColor->setStringList(myFontTester->spotColorFonts());
}

QAbstractItemModel* KXFontListModelFactory::printableFontListModel() const
{
    return myPrintable;
}

QAbstractItemModel* KXFontListModelFactory::spotColorSupportingFontsListModel() const
{
    return mySpotColor;
}
