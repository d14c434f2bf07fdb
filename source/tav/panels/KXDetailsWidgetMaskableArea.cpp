/*
 * Shows a masked-frame group or a mask group, depending on the one maskable area that is selected.
 * Derived pages choose which groups to build; each is filled with a configuration widget that
 * follows the selection by itself. A selection change picks the observed area, and that area's
 * content changes trigger the same visibility check again.
 */
#include "KXDetailsWidgetMaskableArea.h"

#include "KXAreaMaskable.h"
#include "KXClipartConfigurationWidget.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDisclosureGroup.h"

#include <QVBoxLayout>

namespace {
QVBoxLayout* plainColumn(QWidget* content)
{
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // Keeps the content widget from being made smaller than the layout's minimum size.
    column->setSizeConstraint(QLayout::SetMinimumSize);
    return column;
}
}

KXDetailsWidgetMaskableArea::KXDetailsWidgetMaskableArea(QWidget* parent) : KXDetailsWidgetAbstract(parent) {}

KXAreaMaskable* KXDetailsWidgetMaskableArea::observedArea() const
{
    return myObservedArea;
}

void KXDetailsWidgetMaskableArea::addMaskedFrameControl()
{
    const QPair<KXDisclosureGroup*, QWidget*> group = createDisclosureGroup(KXDisclosureMaskedFrame, true);
    myMaskedFrameGroup = group.first;
    plainColumn(group.second)->addWidget(createConfigurationWidget(group.second, true));
    // Both add functions make this connection, so a page with just one of the groups still follows
    // the selection. With both, the second call finds the same candidate and merely sets the
    // visibility again.
    connect(KXDetailsDockWidgetManager::instance(), &KXDetailsDockWidgetManager::selectedAreasChanged, this,
            &KXDetailsWidgetMaskableArea::editorSelectionChanged);
    // While no area is observed yet, this hides the new group.
    showMaskFrameIfWeHaveOne();
}

void KXDetailsWidgetMaskableArea::addMaskControl()
{
    const QPair<KXDisclosureGroup*, QWidget*> group = createDisclosureGroup(KXDisclosureMask, true);
    myMaskGroup = group.first;
    plainColumn(group.second)->addWidget(createConfigurationWidget(group.second, false));
    connect(KXDetailsDockWidgetManager::instance(), &KXDetailsDockWidgetManager::selectedAreasChanged, this,
            &KXDetailsWidgetMaskableArea::editorSelectionChanged);
    showMaskFrameIfWeHaveOne();
}

KXClipartConfigurationWidget* KXDetailsWidgetMaskableArea::createConfigurationWidget(QWidget* parent, bool showColors)
{
    auto* panel = new KXClipartConfigurationWidget(parent);
    panel->showColorView(showColors);
    connect(KXDetailsDockWidgetManager::instance(), &KXDetailsDockWidgetManager::selectedAreasChanged, panel,
            &KXClipartConfigurationWidget::editorSelectionChanged);
    return panel;
}

void KXDetailsWidgetMaskableArea::editorSelectionChanged(const KXAreaAbstractList& theSelectedAreas)
{
    // Two selected areas give null even if both are maskable, and so does a single area of another
    // type.
    KXAreaMaskable* candidate =
        theSelectedAreas.size() == 1 ? qobject_cast<KXAreaMaskable*>(theSelectedAreas.first()) : nullptr;
    // Reconnecting only on a real change keeps a single content connection to the observed area.
    if (candidate != myObservedArea) {
        if (myObservedArea)
            disconnect(myObservedArea, &KXAreaAbstract::contentChanged, this, &KXDetailsWidgetMaskableArea::checkMask);
        myObservedArea = candidate;
        if (myObservedArea)
            connect(myObservedArea, &KXAreaAbstract::contentChanged, this, &KXDetailsWidgetMaskableArea::checkMask);
    }
    showMaskFrameIfWeHaveOne();
}

void KXDetailsWidgetMaskableArea::checkMask(KXAreaAbstract* theArea)
{
    if (theArea && theArea == myObservedArea)
        showMaskFrameIfWeHaveOne();
}

void KXDetailsWidgetMaskableArea::showMaskFrameIfWeHaveOne()
{
    const bool frame = myObservedArea && myObservedArea->hasMaskFrame();
    // The frame takes precedence: an area that has both a mask and a mask frame shows only the
    // frame group, so the two groups are never shown together by this function.
    const bool mask = myObservedArea && myObservedArea->hasMask() && !frame;
    if (myMaskedFrameGroup)
        myMaskedFrameGroup->setVisible(frame);
    // Either group can be null, as a page need not build both.
    if (myMaskGroup)
        myMaskGroup->setVisible(mask);
}
