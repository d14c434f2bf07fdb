/*
 * Builds the header row of a filter section: a title, for one section type also a sub label, then
 * a help button, and a thin line below. The section type passed to the constructor picks the
 * title, the pop-up's content and whether the sub label exists; it is also kept for the log entry
 * written when the header is shown. The title text serves three purposes: label, pop-up headline
 * and log name.
 */
#include "KXCalendarFilterInfoText.h"

#include "KXCalendarDesignSelectionInfoWidgetCalendarium.h"
#include "KXCalendarDesignSelectionInfoWidgetColor.h"
#include "KXCalendarDesignSelectionInfoWidgetStartDate.h"
#include "KXCalendarDesignSelectionInfoWidgetType.h"
#include "KXCalendarDesignSelectionInfoWidgetWoodenStrip.h"
#include "KXHelpButton.h"
#include "KXLogger.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

KXCalendarFilterInfoText::KXCalendarFilterInfoText(QWidget* parent, InfoType type) : QWidget(parent), myType(type)
{
    setProperty("cssstyle", QStringLiteral("KXCalendarFilterInfoTextWidget"));
    setStyleSheet(QStringLiteral("background:transparent;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The vertical Maximum policy makes the size hint the upper limit, so spare height in the
    // section does not stretch the header.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);

    auto* row = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 2);
    rowLayout->setSpacing(0);
    // The title gets no stretch and the button gets all of it. As the button is aligned left in
    // its wide cell, it stays right beside the title instead of moving to the far edge.
    rowLayout->addWidget(createHeader(type), 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The pop-up stays within the section that holds this header.
    rowLayout->addWidget(createHelpButton(parent, type), 1, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(row, 0, Qt::AlignLeft);
    layout->addWidget(createHLine(this));
}

QString KXCalendarFilterInfoText::text(InfoType type) const
{
    switch (type) {
    case Type:
        return tr("Designs");
    case Calendarium:
        return tr("Kalendarium");
    case StartDate:
        return tr("Feiertage & Startdatum");
    case Color:
        return tr("Farben");
    case WoodenStrip:
        return tr("Extras");
    }
    // Reached only with a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new section type is not handled here.
    return QString();
}

// Builds a new widget on each call, headed by the same title as the section. A new type needs a
// case here as well as in text(), else its help button gets a null content widget.
QWidget* KXCalendarFilterInfoText::popupWidget(InfoType type, QWidget* parent) const
{
    const QString headline = text(type);
    switch (type) {
    case Type:
        return new KXCalendarDesignSelectionInfoWidgetType(parent, headline);
    case Calendarium:
        return new KXCalendarDesignSelectionInfoWidgetCalendarium(parent, headline);
    case StartDate:
        return new KXCalendarDesignSelectionInfoWidgetStartDate(parent, headline);
    case Color:
        return new KXCalendarDesignSelectionInfoWidgetColor(parent, headline);
    case WoodenStrip:
        return new KXCalendarDesignSelectionInfoWidgetWoodenStrip(parent, headline);
    }
    return nullptr;
}

// Does nothing for the types other than Type, because createHeader() leaves mySubLabel null for
// them.
void KXCalendarFilterInfoText::setSubLabelText(const QString& text)
{
    if (mySubLabel)
        mySubLabel->setText(text);
}

// Logs at each show event, not just the first. StartDate, for example, gives VALUE:2 with its
// translated title as NAME.
void KXCalendarFilterInfoText::showEvent(QShowEvent* event)
{
    KXLogger::instance()->legacyLog(QStringLiteral("CalenderDesignDialog ACTION:createPopUpInfo VALUE:%1 NAME:%2")
                                        .arg(int(myType))
                                        .arg(text(myType)));
    QWidget::showEvent(event);
}

QWidget* KXCalendarFilterInfoText::createHeader(InfoType type)
{
    auto* label = new QLabel(text(type), this);
    label->setAlignment(Qt::AlignBottom);
    label->setObjectName(QStringLiteral("CalendarTemplate_InfoButtonText"));
    label->setProperty("cssstyle", QStringLiteral("design_selection_info_headline_text"));
    if (type != Type)
        return label;
    // The row takes one widget as its title, so the two labels are wrapped in a container of their
    // own.
    auto* header = new QWidget(this);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    label->setParent(header);
    layout->addWidget(label);
    mySubLabel = new QLabel(header);
    mySubLabel->setAlignment(Qt::AlignBottom);
    mySubLabel->setProperty("cssstyle", QStringLiteral("design_selection_info_headline_subtext"));
    // The count stands a word's space after the title: "Designs (3 verfügbar)".
    mySubLabel->setContentsMargins(mySubLabel->fontMetrics().horizontalAdvance(QLatin1Char(' ')), 0, 0, 0);
    layout->addWidget(mySubLabel);
    return header;
}

// The button belongs to this header, while the given parent only bounds the pop-up.
QWidget* KXCalendarFilterInfoText::createHelpButton(QWidget* parent, InfoType type)
{
    auto* button = new KXHelpButton(QStringLiteral("calendardesignselectiondialog"), this);
    button->setContentWidget(popupWidget(type, button));
    button->setPopUpAnchor(8);
    button->setBoundingWidgetForPopUp(parent);
    // Emitting the signal is how the button is shown or hidden; no member keeps a pointer to it.
    connect(this, &KXCalendarFilterInfoText::setInfoButtonVisible, button, &KXHelpButton::setVisible);
    return button;
}

QWidget* KXCalendarFilterInfoText::createHLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setProperty("cssstyle", QStringLiteral("hLine"));
    line->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    line->setMinimumHeight(3);
    return line;
}
