#pragma once

#include "KXAbstractDecorationList.h"
#include "KXPhotoFunPosition.h"

#include <QPoint>
#include <QSize>

class KXPage;

// Lays cliparts out on a page as an overview sheet: a grid shaped after
// the page's article, each clipart in its own cell with a label below it
// (its design element id and file name). Each clipart and each label is
// its own undo step.
class KXAutoClipartDistributor
{
public:
    KXAutoClipartDistributor(KXAbstractDecorationList cliparts, KXPage* page);
    virtual ~KXAutoClipartDistributor() = default;

    KXPage* targetPage() const { return myTargetPage; }
    void run() const;

    // Columns (x) and rows (y) for the cliparts.
    QPoint calcRowsAndCols() const;
    void distribute(QPoint grid, QSize cell) const;
    KXPhotoFunPosition position(int row, int column, QSize cell, double ratio) const;
    KXPhotoFunPosition textPosition(int row, int column, QSize cell) const;
    QString fixName(QString name) const;
    // The label's font size for its box.
    static int fontSizeFor(const KXPhotoFunPosition& label);

private:
    KXAbstractDecorationList myCliparts;
    KXPage* myTargetPage;
};
