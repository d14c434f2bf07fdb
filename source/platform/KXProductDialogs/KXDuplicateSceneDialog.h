#pragma once

#include "KXPromptedDialog.h"

class QRadioButton;
class QSpinBox;

// Asks onto how many of the following cards the current card side is
// copied, and onto which sides of them: fronts and backs, only fronts, or
// only backs.
class KXDuplicateSceneDialog : public KXPromptedDialog
{
    Q_OBJECT

public:
    explicit KXDuplicateSceneDialog(int maximumCardCount, QWidget* parent = nullptr);


    int maximumCardCount() const;
    int targetCardsCount() const;
    void setTargetCardsCount(int count);
    bool duplicateToFrontAndRear() const;
    bool duplicateToFrontOnly() const;
    // 0 fronts and backs, 1 only fronts, 2 only backs.
    void setSides(int sides);

private:
    QSpinBox* myCount;
    QRadioButton* myBoth;
    QRadioButton* myFront;
    QRadioButton* myRear;
};
