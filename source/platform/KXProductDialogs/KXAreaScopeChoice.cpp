/*
 * Lets the user choose between the scene's current pages and the whole product, and shows how many
 * areas the choice reaches. The radio buttons hold the state. targetAreas() collects the areas
 * afresh from it on each call, and both the count label and callers use that result.
 */
#include "KXAreaScopeChoice.h"

#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
KXAreaAbstractList areasOf(const QList<KXPage*>& pages, int areaTypeMask)
{
    KXAreaAbstractList result;
    for (KXPage* page : pages)
        result += page->findSomeAreas(areaTypeMask);
    return result;
}
}

KXAreaScopeChoice::KXAreaScopeChoice(KXScene* scene, int areaTypeMask, const Texts& texts, bool wholeProduct,
                                     QWidget* parent)
    : QGroupBox(tr("Wohin?"), parent), myScene(scene), myAreaTypes(areaTypeMask), myTexts(texts),
      myDoublePage(new QRadioButton(texts.doublePage, this)), myProduct(new QRadioButton(texts.product, this)),
      myCount(new QLabel(this))
{
    auto* column = new QVBoxLayout(this);
    column->addWidget(myDoublePage);
    column->addWidget(myProduct);
    myCount->setObjectName(QStringLiteral("targetCount"));
    column->addWidget(myCount);
    // Set before the signals are connected, so construction emits no changed().
    setWholeProduct(wholeProduct);
    for (QRadioButton* button : {myDoublePage, myProduct}) {
        // Both buttons are connected, and a switch toggles both, so changed() is emitted twice per
        // switch. The label is updated before each emission.
        connect(button, &QRadioButton::toggled, this, [this] {
            updateCount();
            emit changed();
        });
    }
    // The initial choice was made without a connected signal, so the label must be filled here.
    updateCount();
}

KXAreaAbstractList KXAreaScopeChoice::targetAreas() const
{
    if (!myScene)
        return KXAreaAbstractList();
    if (myProduct->isChecked() && myScene->model())
        return areasOf(myScene->model()->pages(), myAreaTypes);
    // Also the fallback when the whole product is chosen but the scene has no model.
    return areasOf(myScene->pages(), myAreaTypes);
}

bool KXAreaScopeChoice::wholeProduct() const
{
    return myProduct->isChecked();
}

void KXAreaScopeChoice::setWholeProduct(bool whole)
{
    (whole ? myProduct : myDoublePage)->setChecked(true);
}

void KXAreaScopeChoice::updateCount()
{
    const int count = targetAreas().size();
    // Only exactly one area uses the singular text; zero takes the other one, with the count
    // filled in.
    myCount->setText(count == 1 ? myTexts.one : myTexts.many.arg(count));
}
