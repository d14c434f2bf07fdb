#pragma once

#include <QDialog>

class QRadioButton;
class QSpinBox;

// Asks onto how many of the following cards the current card side is
// copied, and onto which sides of them: fronts and backs, only fronts, or
// only backs.
class KXDuplicateSceneDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KXDuplicateSceneDialog(int maximumCardCount, QWidget* parent = nullptr);

    // Shown through the program's prompts, so tests can answer it; 1 when accepted.
    int exec() override;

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
    bool myShowing = false;
};
