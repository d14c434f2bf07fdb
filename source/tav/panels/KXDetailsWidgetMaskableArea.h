#pragma once

#include "KXAreaAbstractList.h"
#include "KXDetailsWidgetAbstract.h"

#include <QPointer>

class KXAreaAbstract;
class KXAreaMaskable;
class KXClipartConfigurationWidget;
class KXDisclosureGroup;

// Base of the pages of areas that can carry a mask or a masked frame: of
// its two sections it shows at most the one that fits the one selected
// area, and follows that area's content changes.
class KXDetailsWidgetMaskableArea : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetMaskableArea(QWidget* parent);

    KXDisclosureGroup* maskedFrameGroup() const { return myMaskedFrameGroup; }
    KXDisclosureGroup* maskGroup() const { return myMaskGroup; }
    KXAreaMaskable* observedArea() const;

public slots:
    void editorSelectionChanged(const KXAreaAbstractList& theSelectedAreas);
    void checkMask(KXAreaAbstract* theArea);

protected:
    void addMaskedFrameControl();
    void addMaskControl();
    KXClipartConfigurationWidget* createConfigurationWidget(QWidget* parent, bool showColors);
    void showMaskFrameIfWeHaveOne();

private:
    KXDisclosureGroup* myMaskedFrameGroup = nullptr;
    KXDisclosureGroup* myMaskGroup = nullptr;
    // Dropped when the area goes (undo of its creation, deletion).
    QPointer<KXAreaMaskable> myObservedArea;
};
