/*
 * Builds a panel with a centred, wrapping message above a button and passes the button's click on
 * as showAllClicked(). The panel changes no filter itself; whoever receives the signal has to act
 * on it.
 */
#include "KXNoCalendarMatchesWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

KXNoCalendarMatchesWidget::KXNoCalendarMatchesWidget(QWidget* parent) : QFrame(parent)
{
    setProperty("cssstyle", QStringLiteral("KXNoCalendarMatchesWidget"));
    // A child widget is otherwise see-through, and what lies beneath would show between the texts.
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    auto* label = new QLabel(tr("Zu Ihrer Auswahl gibt es keine passenden Kalender."), this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* button = new QPushButton(tr("Alle Kalender anzeigen"), this);
    button->setObjectName(QStringLiteral("KXNoCalendarMatchesWidget_ShowAll"));
    button->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    button->setCursor(Qt::PointingHandCursor);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    connect(button, &QPushButton::clicked, this, &KXNoCalendarMatchesWidget::showAllClicked);
    // Takes the size its contents ask for at once, without waiting for a surrounding layout to set
    // one.
    adjustSize();
}
