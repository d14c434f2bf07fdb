/*
 * Shows the active product's entries and lets the user add or remove them through the event
 * registry. The buttons and the return key only ask the registry for a change; the rows are
 * rebuilt when it emits eventsChanged, which also decides whether the buttons are enabled. A row's
 * number equals the entry's position in the registry's list, and removal relies on that.
 */
#include "KXCalendarEventListWidget.h"

#include "KXCalendarEventRegistry.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

KXCalendarEventListWidget::KXCalendarEventListWidget(QWidget* parent)
    : QWidget(parent), myList(new QListWidget(this)), myDate(new QDateEdit(QDate::currentDate(), this)),
      myText(new QLineEdit(this)), myAdd(new QPushButton(tr("Eintrag hinzufügen"), this)),
      myRemove(new QPushButton(tr("Entfernen"), this))
{
    setObjectName(QStringLiteral("calendarEventListWidget"));
    myDate->setCalendarPopup(true);
    myDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    myText->setPlaceholderText(tr("z. B. Geburtstag Oma"));
    myList->setMinimumHeight(80);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(myList, 0, 0, 1, 2);
    grid->addWidget(myDate, 1, 0);
    grid->addWidget(myText, 1, 1);
    grid->addWidget(myAdd, 2, 0);
    grid->addWidget(myRemove, 2, 1, Qt::AlignRight);
    connect(myAdd, &QPushButton::clicked, this, &KXCalendarEventListWidget::addEntry);
    connect(myText, &QLineEdit::returnPressed, this, &KXCalendarEventListWidget::addEntry);
    connect(myRemove, &QPushButton::clicked, this, &KXCalendarEventListWidget::removeSelectedEntry);
    connect(KXCalendarEventRegistry::instance(), &KXCalendarEventRegistry::eventsChanged, this,
            &KXCalendarEventListWidget::refresh);
    // The signal reports later changes only, so the first fill is done here.
    refresh();
}

void KXCalendarEventListWidget::addEntry()
{
    // A refused entry keeps its text in the field, and calendarEventAdded is not sent.
    if (!KXCalendarEventRegistry::instance()->addEvent(myDate->date(), myText->text()))
        return;
    myText->clear();
    emit calendarEventAdded();
}

void KXCalendarEventListWidget::removeSelectedEntry()
{
    // With no current row this passes -1, which the registry refuses.
    KXCalendarEventRegistry::instance()->removeEvent(myList->currentRow());
}

void KXCalendarEventListWidget::refresh()
{
    myList->clear();
    // The order of events() must be kept, since the row serves as index for removal.
    for (const KXCalendarEventRegistry::Event& event : KXCalendarEventRegistry::instance()->events())
        myList->addItem(QStringLiteral("%1  %2").arg(event.first.toString(QStringLiteral("dd.MM.yyyy")), event.second));
    const bool editable = KXCalendarEventRegistry::instance()->hasActiveProduct();
    myAdd->setEnabled(editable);
    myRemove->setEnabled(editable);
}
