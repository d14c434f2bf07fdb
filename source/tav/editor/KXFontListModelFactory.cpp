/*
 * Builds font list models from the tester's current lists and announces a new pair when the tester
 * reports a change. Without a tester the lists are empty.
 */
#include "KXFontListModelFactory.h"

#include "KXFontListModel.h"
#include "KXFontSettings.h"
#include "KXFontTester.h"

KXFontListModelFactory::KXFontListModelFactory(KXFontTester* tester) : myFontTester(tester)
{
    if (tester)
        connect(tester, &KXFontTester::goodFontsChanged, this, &KXFontListModelFactory::handleFontsChanged);
}

KXFontListModel* KXFontListModelFactory::makeModel(const QStringList& fonts) const
{
    // Without a parent the model does not die with the factory.
    auto* model = new KXFontListModel(nullptr, fonts);
    KXFontSettings* settings = KXFontSettings::instance();
    model->setFavoritFonts(settings->favoriteFonts());
    // Later changes of the favourites reach models already handed out; changed fonts arrive as new
    // models instead.
    connect(settings, &KXFontSettings::favoriteFontsChanged, model, &KXFontListModel::setFavoritFonts);
    return model;
}

KXFontListModel* KXFontListModelFactory::printableFontListModel() const
{
    return makeModel(myFontTester ? myFontTester->goodFonts() : QStringList());
}

KXFontListModel* KXFontListModelFactory::spotColorSupportingFontsListModel() const
{
    return makeModel(myFontTester ? myFontTester->spotColorFonts() : QStringList());
}

void KXFontListModelFactory::handleFontsChanged(const QStringList& theList)
{
    // Both lists are read from the tester again, so the signal's own list is not needed.
    Q_UNUSED(theList)
    KXFontListModel* spotColour = spotColorSupportingFontsListModel();
    KXFontListModel* printable = printableFontListModel();
    emit fontListModelsChanged(printable, spotColour);
}
