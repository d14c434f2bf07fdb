/*
 * Lines up buttons, separators, a page label and a zoom group in a flow layout, in the order they
 * are added. A move of the slider updates the percentage and emits zoomChanged(); configureZoom()
 * and setZoom() block the slider's signals and refresh the percentage themselves, so setting the
 * zoom from code is not reported back. Folding buttons are collected in a list and handed to the
 * folder once foldLabelsWithin() has created it. Call configureZoom() after adding the buttons, as
 * it moves the zoom group to the end.
 */
#include "KXNavBar.h"

#include "KXButtonLabelFolder.h"
#include "KXFlowLayout.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

KXNavBar::KXNavBar(QWidget* parent, int buttons)
    : QWidget(parent), myLayout(new KXFlowLayout(this)), myZoom(new QWidget(this)),
      mySlider(new QSlider(Qt::Horizontal, myZoom)), myPercent(new QLabel(myZoom))
{
    setObjectName(QStringLiteral("KXNavBar"));
    myLayout->setContentsMargins(4, 2, 4, 2);
    myLayout->setSpacing(4);
    // The slider and its percentage wrap to a further row together.
    auto* zoomRow = new QHBoxLayout(myZoom);
    zoomRow->setContentsMargins(0, 0, 0, 0);
    zoomRow->setSpacing(4);
    zoomRow->addWidget(mySlider);
    zoomRow->addWidget(myPercent);
    mySlider->setObjectName(QStringLiteral("ZoomSlider"));
    mySlider->setMinimumWidth(120);
    mySlider->setVisible(buttons & ZoomButtons);
    myPercent->setVisible(buttons & ZoomButtons);
    myZoom->setVisible(buttons & ZoomButtons);
    myPercent->setMinimumWidth(40);
    connect(mySlider, &QSlider::valueChanged, this, [this](int value) {
        showPercent(value);
        emit zoomChanged(value);
    });
    // Defaults until the caller sets its own: 10 to 400, starting at 100 in steps of 10. The
    // slider's signals are blocked meanwhile, so construction emits no zoomChanged().
    configureZoom(KXIntRange(10, 400), 100, 10);
}

// Created on first use, and placed after whatever the bar holds at that moment; later calls return
// the same label.
QLabel* KXNavBar::addChangePageLabel()
{
    if (!myChangePageLabel) {
        myChangePageLabel = new QLabel(this);
        myChangePageLabel->setObjectName(QStringLiteral("ChangePageLabel"));
        myLayout->addWidget(myChangePageLabel);
    }
    return myChangePageLabel;
}

void KXNavBar::addAction(QAction* action)
{
    if (!action) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFixedHeight(18);
        myLayout->addWidget(line);
        return;
    }
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    myLayout->addWidget(button);
}

void KXNavBar::addFoldingAction(QAction* action)
{
    // Unlike in addAction(), no action adds nothing here, not a separator.
    if (!action)
        return;
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    myLayout->addWidget(button);
    // Kept so that foldLabelsWithin() can still hand over buttons added before it; those added
    // later go to the folder directly below.
    myFoldingButtons.append(button);
    if (myFolder)
        myFolder->addButton(button, Qt::ToolButtonTextOnly);
}

// Looks only at buttons that exist now, so add the action first.
void KXNavBar::showOnlyWhileEnabled(QAction* action)
{
    for (QToolButton* button : findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!action || button->defaultAction() != action)
            continue;
        const auto follow = [button, action] { button->setVisible(action->isVisible() && action->isEnabled()); };
        // With the button as context, the connection ends when the button is deleted.
        connect(action, &QAction::changed, button, follow);
        follow();
    }
}

void KXNavBar::foldLabelsWithin(QWidget* room)
{
    // The first room stays in force; further calls do nothing.
    if (myFolder || !room)
        return;
    // The width is passed as a function, so the folder can ask for the current need after buttons
    // or texts have changed.
    myFolder = new KXButtonLabelFolder(room, [this] { return sizeHint().width(); });
    for (QToolButton* button : qAsConst(myFoldingButtons))
        myFolder->addButton(button, Qt::ToolButtonTextOnly);
}

void KXNavBar::configureZoom(const KXIntRange& range, int start, int step)
{
    // The slider stays after the buttons and labels added so far.
    myLayout->removeWidget(myZoom);
    myLayout->addWidget(myZoom);
    // A new range or value can make the slider emit valueChanged(), which would go out as
    // zoomChanged().
    const QSignalBlocker blocker(mySlider);
    mySlider->setRange(range.first(), range.last());
    mySlider->setSingleStep(step);
    mySlider->setPageStep(step * 5);
    mySlider->setValue(start);
    // Reads the value back because the slider clamps it: a start of 500 in a range of 10 to 400
    // shows 400 %.
    showPercent(mySlider->value());
}

void KXNavBar::setInvertedZoomControls(bool inverted)
{
    mySlider->setInvertedAppearance(inverted);
    mySlider->setInvertedControls(inverted);
    // In a bar without zoom buttons the percentage still does not appear, since its parent myZoom
    // is hidden.
    myPercent->setVisible(!inverted);
}

int KXNavBar::zoom() const
{
    return mySlider->value();
}

void KXNavBar::setZoom(int percent)
{
    const QSignalBlocker blocker(mySlider);
    mySlider->setValue(percent);
    showPercent(mySlider->value());
}

void KXNavBar::setChangePageText(const QString& text)
{
    addChangePageLabel()->setText(text);
}

void KXNavBar::reserveChangePageWidthFor(const QStringList& texts)
{
    QLabel* label = addChangePageLabel();
    int widest = 0;
    for (const QString& text : texts)
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(text));
    // An empty list gives 0 and so lifts the reservation.
    if (label->minimumWidth() != widest)
        label->setMinimumWidth(widest);
}

void KXNavBar::onAssistantRunning(bool running)
{
    mySlider->setEnabled(!running);
}

void KXNavBar::showPercent(int percent)
{
    myPercent->setText(QStringLiteral("%1 %").arg(percent));
}
