#pragma once

#include "KXDesignStyle.h"
#include "KXRange.h"

#include "KXPromptedDialog.h"
#include <QList>

class KXModel;
class QCheckBox;
class QPushButton;
class QSpinBox;

// Asks on which pages a design style is applied (or from which it is
// removed): the cover and a range of the numbered pages. The cover range
// ends with -1, as KXModel::rangeOfCoverPages() has it.
class KXDesignStyleTargetDialog : public KXPromptedDialog
{
    Q_OBJECT

public:
    KXDesignStyleTargetDialog(QWidget* parent, KXModel* model, const KXDesignStyle& style, bool applying);


    // The chosen ranges: the cover first, then the numbered pages.
    QList<KXIntRange> resultRange() const;
    void setUseCover(bool use);
    // The numbered pages from first to last; first > last chooses none.
    void setInnerRange(int first, int last);

private:
    void updateOkButton();

    QCheckBox* myCover;
    QCheckBox* myInner;
    QSpinBox* myFirst;
    QSpinBox* myLast;
    QPushButton* myOk = nullptr;
};
