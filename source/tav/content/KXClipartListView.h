#pragma once

#include "KXAbstractDecorationList.h"
#include "KXDecorationListView.h"
#include "KXRange.h"

// The list of the cliparts tab. In master mode its context menu offers two
// test sheets: the marked cliparts (or all listed ones), within a range of
// design element ids the user gives, laid out in a grid on the first or
// the last visible page of the editor.
class KXClipartListView : public KXDecorationListView
{
    Q_OBJECT

public:
    explicit KXClipartListView(QWidget* parent);

public slots:
    void makeClipartCollageLeft();
    void makeClipartCollageRight();
    // Writes the SVG of each selected clipart to the desktop as "<id>.svg".
    void debugWriteSVG();

private:
    void buildContextMenu();
    KXAbstractDecorationList markedOrAllCliparts() const;
    static KXAbstractDecorationList filterByDesignElementId(const KXAbstractDecorationList& theList,
                                                            const KXIntRange& theRange);
    KXIntRange availableIdRange() const;
    // The range the user chose; -1 to -1 (no clipart) when cancelled.
    KXIntRange askStartingDesignId();
    KXAbstractDecorationList selectedDecorations();
};
