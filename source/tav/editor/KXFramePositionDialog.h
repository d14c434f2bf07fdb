#pragma once

#include "KXScenePageAlignment.h"
#include "Ui_KXFramePositionDialog.h"

#include <QDialog>
#include <QSizeF>

// Lets the user line up the selected photos on one horizontal or vertical
// line of the page. Page sizes come in the caller's page unit and show
// divided by 100 as centimetres; the results go back in that unit.
class KXFramePositionDialog : public QDialog, public Ui_KXFramePositionDialog
{
    Q_OBJECT

public:
    explicit KXFramePositionDialog(QWidget* parent = nullptr);

    void setIsDoublePage(bool doublePage);
    bool isDoublePage() const { return myDoublePage; }
    // Results once the dialog was accepted: the chosen alignment (2 left,
    // 3 right, 5 centre on the vertical line; 6 top, 7 bottom, 4 centre on
    // the horizontal line; 0 when cancelled) and the two line positions.
    int positionMode() const { return myPositionMode; }
    double horizontalPosition() const { return myHorizontalLinePosition * 100; }
    double verticalPosition() const { return myVerticalLinePosition * 100; }
    // Where on the spread "centred" lies: the middle of the active page of
    // a double page, else the middle of the whole spread.
    double hCenter() const;
    double vCenter() const;

public slots:
    void setPageSize(const QSizeF& thePageSize);
    void setHasHorizontalOrientation(bool horizontalOrientation);
    void setPagePosition(const KXScenePageAlignment& thePos);
    void accept() override;
    void setStackedWidgetAlignCenterToHorizontal(bool enabled);
    void setStackedWidgetAlignCenterToVertical(bool enabled);
    void centerVerticalLine();
    void centerHorizontalLine();

private:
    void updateAll();
    bool horizontalLineChosen() const;

    double myPageWidth = -1;
    double myPageHeight = -1;
    KXScenePageAlignment myPagePosition = KXScenePageAlignment::Left;
    int myPositionMode = 0;
    bool myHorizontalOrientation = true;
    bool myDoublePage = true;
    // Only the chosen line's position is taken; the mode says which one counts.
    double myHorizontalLinePosition = 0;
    double myVerticalLinePosition = 0;
};
