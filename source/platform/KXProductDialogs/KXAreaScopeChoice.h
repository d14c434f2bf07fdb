#pragma once

#include "KXAreaAbstractList.h"

#include <QGroupBox>
#include <QPointer>

class KXScene;
class QLabel;
class QRadioButton;

// The "Wohin?" part of the dialogs that copy a setting to other areas:
// the areas of one kind on the double page or in the whole product, with
// the number of areas that choice reaches. Every change emits changed().
class KXAreaScopeChoice : public QGroupBox
{
    Q_OBJECT

public:
    struct Texts
    {
        QString doublePage;  // the radio button for the double page
        QString product;     // the radio button for the whole product
        QString one;         // the count for one area
        QString many;        // the count for several areas, "%1" the number
    };
    KXAreaScopeChoice(KXScene* scene, int areaTypeMask, const Texts& texts, bool wholeProduct, QWidget* parent);

    // The areas of the kind that the choice reaches.
    KXAreaAbstractList targetAreas() const;
    bool wholeProduct() const;
    void setWholeProduct(bool whole);

signals:
    void changed();

private:
    void updateCount();

    QPointer<KXScene> myScene;
    int myAreaTypes;
    Texts myTexts;
    QRadioButton* myDoublePage;
    QRadioButton* myProduct;
    QLabel* myCount;
};
