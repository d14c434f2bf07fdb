#pragma once

#include "KXAreaAbstractList.h"
#include "KXAreaDecorationPart.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class KXModel;
class KXPageTargetChoice;
class QCheckBox;

// Lets the user choose the kinds of areas that receive a part of a
// decoration: photos, texts, cliparts, calendariums, maps. A kind is
// offered only while the chosen pages hold an area of it; photos are
// checked at first. Every change emits choiceChanged().
class KXAreaTypeTargetChoice : public QWidget
{
    Q_OBJECT

public:
    KXAreaTypeTargetChoice(KXModel* model, const KXAreaDecorationPart& part, QWidget* parent);

    // Enables the kinds that the chosen pages hold.
    void checkEnabledStatus(const KXPageTargetChoice* pages);
    bool isAnythingChecked() const;
    // The areas of the product of the checked and offered kinds.
    KXAreaAbstractList targetAreas() const;
    // The choice for the usage log: "TYPES:" and the checked kinds' names.
    QStringList logStatus() const;
    // The area kinds (KXAreaType bits) checked and offered.
    int checkedTypes() const;
    void setChecked(int areaTypeMask, bool checked);
    KXAreaDecorationPart part() const { return myPart; }

signals:
    void choiceChanged();

private:
    struct Kind {
        QCheckBox* box;
        int types;
        QString name;
    };
    QPointer<KXModel> myModel;
    KXAreaDecorationPart myPart;
    QList<Kind> myKinds;
};
