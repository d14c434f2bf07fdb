/*
 * Stacks one checkable button per tab type in a column, found again through a map keyed by the
 * type's value. An exclusive button group keeps the checks apart. A click by the user is passed on
 * as clicked() with the type, while setChecked() only changes the look, so the owner can call it
 * in answer to a click without starting a loop.
 */
#include "KXNavigationPaneEdged.h"

#include "KXSquish.h"

#include <QButtonGroup>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

KXNavigationPaneEdged::KXNavigationPaneEdged(QWidget* parent)
    : QWidget(parent), myLayout(new QVBoxLayout(this)), myGroup(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("ComponentSelectionNaviPane"));
    myLayout->setContentsMargins(0, 0, 0, 0);
    myLayout->setSpacing(1);
    // The stretch stays the last item and pushes the buttons to the top.
    myLayout->addStretch(1);
    myGroup->setExclusive(true);
}

void KXNavigationPaneEdged::addButton(const KXTabWidgetType& theType)
{
    auto* button = new QToolButton(this);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setText(theType.headerTitle());
    button->setToolTip(theType.toolTip());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setProperty("cssstyle", QStringLiteral("NavigationPaneButton"));
    KXSquish::setObjectName(button, QStringLiteral("NavigationPaneButton_%1").arg(theType.value()));
    myGroup->addButton(button);
    // Goes in just before the stretch: with two buttons there, count() is 3 and the new one gets
    // index 2.
    myLayout->insertWidget(myLayout->count() - 1, button);
    // Add each type once: a second button with the same value takes over the entry, and lookups
    // then reach only that one.
    myButtons.insert(theType.value(), button);
    connect(button, &QToolButton::clicked, this, [this, theType] { emit clicked(theType); });
}

void KXNavigationPaneEdged::setButtonVisible(const KXTabWidgetType& theType, bool visible)
{
    if (QToolButton* found = button(theType))
        found->setVisible(visible);
}

void KXNavigationPaneEdged::setButtonEnabled(const KXTabWidgetType& theType, bool enabled)
{
    if (QToolButton* found = button(theType))
        found->setEnabled(enabled);
}

// The group unchecks the button checked before. A type without a button leaves the selection as it
// is.
void KXNavigationPaneEdged::setChecked(const KXTabWidgetType& theType)
{
    if (QToolButton* found = button(theType))
        found->setChecked(true);
}

void KXNavigationPaneEdged::setBottomMargin(int margin)
{
    // A negative margin counts as 0.
    myLayout->setContentsMargins(0, 0, 0, qMax(0, margin));
}

// An exclusive group keeps one button checked; it lets go for a moment.
void KXNavigationPaneEdged::setAllToUnchecked()
{
    myGroup->setExclusive(false);
    for (QToolButton* each : qAsConst(myButtons))
        each->setChecked(false);
    myGroup->setExclusive(true);
}
