/*
 * Declares a page whose entries are built by private functions and whose pins group can be
 * switched by a public slot.
 */
#pragma once

#include "KXDetailsWidgetMaskableArea.h"

// Details page: properties of the selected photo areas.
class KXDetailsWidgetFoto : public KXDetailsWidgetMaskableArea
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetFoto(QWidget* parent);
    KXDisclosureGroup* pinsGroup() const { return myPinsGroup; }

public slots:
    void checkMapPinVisibility(bool on);

private:
    void addZoomControl();
    void addRotationControl();
    void addBackgroundControl();
    void addFindingControl();
    void addQualityControl();
    void addPinFunctions();
    void addEditorStart();

    // Null until addPinFunctions has run, so check it before use.
    KXDisclosureGroup* myPinsGroup = nullptr;
};
