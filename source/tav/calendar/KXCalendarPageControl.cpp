/*
 * Lays out a header bar above an empty content widget and passes the user's actions in the header
 * on as signals. The back button and the zoom slider are wired straight to backButtonClicked and
 * onZoomValueChanged, so this class keeps no zoom state of its own and reads it from the slider
 * when asked. The page puts its own widgets and layout into content() and calls clearContent
 * before it fills it anew.
 */
#include "KXCalendarPageControl.h"

#include "KXGUIWidgetsConfig.h"
#include "KXZoomSlider.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVariant>

KXCalendarPageControl::KXCalendarPageControl(QWidget* parent) : QWidget(parent)
{
    myContent = new QWidget(this);
    myContent->setObjectName(QStringLiteral("CalendarTemplate_Content"));
    myContent->setProperty("cssstyle", QStringLiteral("CalendarTemplate_Content"));

    myHeaderLabelContainer = new QWidget(this);
    myHeaderLabelContainer->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* labelRow = new QHBoxLayout(myHeaderLabelContainer);
    labelRow->setSpacing(0);
    labelRow->setContentsMargins(0, 0, 8, 0);
    auto* headerLabel = new QLabel(tr("Wählen Sie Ihr Design"), myHeaderLabelContainer);
    headerLabel->setProperty("cssstyle", QStringLiteral("KXCalendarPageControl_HeaderLabel"));
    headerLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    labelRow->addWidget(headerLabel, 1, Qt::AlignCenter);

    myBackButtonContainer = new QWidget(this);
    auto* backRow = new QHBoxLayout(myBackButtonContainer);
    backRow->setSpacing(0);
    backRow->setContentsMargins(15, 0, 10, 0);
    myBackButton = new QPushButton(tr("Zurück"), myBackButtonContainer);
    myBackButton->setProperty("cssstyle", QStringLiteral("KXCalendarPageControl_BackButton"));
    myBackButton->setIcon(KXGUIWidgetsConfig::loadIconById(QStringLiteral("ico_arrow_left_red")));
    myBackButton->setCheckable(false);
    backRow->addWidget(myBackButton);
    // Signal to signal: the click is passed on and nothing is handled here.
    connect(myBackButton, &QPushButton::clicked, this, &KXCalendarPageControl::backButtonClicked);

    myZoomSlider = new KXZoomSlider(this, false, false);
    myZoomSlider->configureZoom(1, 8, 5, 1);
    myZoomSlider->setProperty("cssstyle", QStringLiteral("ZoomSlider"));
    myZoomSlider->setSliderBarHidden(true);
    myZoomSlider->setInvertedControls(true);
    myZoomSlider->setMaximumHeight(25);
    connect(myZoomSlider, &KXZoomSlider::valueChanged, this, &KXCalendarPageControl::onZoomValueChanged);

    myZoomLabel = new QLabel(tr("Darstellung:"), this);
    myZoomLabel->setProperty("cssstyle", QStringLiteral("KXCalendarPageControl_ZoomSliderLabel"));

    // The page switches views itself; the button waits hidden, in no layout.
    myDetailButton = new KXCalendarDetailButton(this);
    connect(myDetailButton, &KXCalendarDetailButton::clicked, this, &KXCalendarPageControl::onDetailButtonClick);
    myDetailButton->hide();

    myHeaderContainer = new QWidget(this);
    myHeaderContainer->setProperty("cssstyle", QStringLiteral("KXCalendarPageControl_Header"));
    myHeaderContainer->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    myHeaderLayout = new QHBoxLayout(myHeaderContainer);
    myHeaderLayout->setContentsMargins(10, 5, 5, 4);
    myHeaderLayout->setSpacing(0);

    myHeaderLayout->addWidget(myBackButtonContainer, 0, Qt::AlignLeft | Qt::AlignHCenter);
    // The title has the only stretch factor in the bar, so it takes up the spare width between the
    // back button and the zoom.
    myHeaderLayout->addWidget(myHeaderLabelContainer, 1, Qt::AlignCenter);
    auto* right = new QHBoxLayout();
    right->setContentsMargins(0, 3, 3, 3);
    right->setSpacing(0);
    right->addStretch();
    right->addWidget(myZoomLabel);
    right->addWidget(myZoomSlider);
    myHeaderLayout->addLayout(right);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(myHeaderContainer, 0, 0, 1, 4);
    grid->addWidget(myContent, 1, 0, 1, 4);
}

// Empties the content widget but keeps the widget itself, so pointers obtained from content() stay
// valid. Pointers to the widgets that were inside it do not.
void KXCalendarPageControl::clearContent()
{
    // Only direct children are collected, because deleting one also deletes its descendants; a
    // recursive list would hold pointers that are already gone. findChildren returns its own list,
    // so the deletions do not disturb the loop.
    for (QWidget* child : myContent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    // A widget accepts a new layout only once the old one is gone. Without a layout this deletes
    // null, which does nothing.
    delete myContent->layout();
}

int KXCalendarPageControl::zoomValue() const
{
    return myZoomSlider->value();
}

void KXCalendarPageControl::enableZoom(bool enabled)
{
    myZoomSlider->setEnabled(enabled);
}

void KXCalendarPageControl::setCanDecreaseZoom(bool possible)
{
    myZoomSlider->zoomOutPossible(possible);
}

KXCalendarDetailButton::State KXCalendarPageControl::detailState() const
{
    return myDetailButton->state();
}

void KXCalendarPageControl::setDetailState(KXCalendarDetailButton::State state)
{
    myDetailButton->setState(state);
}

// Flips between Detail and Table; a state other than Detail becomes Detail. The new state is set
// before the signal goes out, so a receiver of onDetailClick already reads it from detailState().
void KXCalendarPageControl::onDetailButtonClick()
{
    myDetailButton->setState(myDetailButton->state() == KXCalendarDetailButton::Detail
                                 ? KXCalendarDetailButton::Table
                                 : KXCalendarDetailButton::Detail);
    emit onDetailClick();
}

// Moves the slider to a value that the page has already applied or will apply itself. With the
// slider's signals blocked, onZoomValueChanged is not emitted, so the page does not react to its
// own change. The blocker restores the previous signal state when the function returns.
void KXCalendarPageControl::pleaseChangeZoomSliderValueOnly(int theValue)
{
    const QSignalBlocker blocker(myZoomSlider);
    myZoomSlider->setValue(theValue);
}
