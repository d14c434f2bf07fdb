/*
 * Shows two filter boxes with clickable labels and tells the owner through onTypeChanged when
 * either box changes. The owner then asks creativeChecked and designChecked, which give the
 * effective filter rather than the raw state of the boxes. The numbers in the labels are handed in
 * from outside; each count setter stores its value and has both texts rebuilt.
 */
#include "KXCalendarTypeWidget.h"

#include "KXCheckBox.h"
#include "KXLabel.h"
#include "KXLogger.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVariant>

namespace {
void logTypeFilter(const QString& name, bool checked)
{
    KXLogger::instance()->legacyLog(QStringLiteral("CalenderDesignDialog ACTION:changeFilter NAME:%1 VALUE:%2")
                                        .arg(name, checked ? QStringLiteral("set") : QStringLiteral("unset")));
}
}

KXCalendarTypeWidget::KXCalendarTypeWidget(QWidget* parent)
    : QWidget(parent), myCreativeBox(new KXCheckBox(this)), myDesignBox(new KXCheckBox(this)),
      myCreativeLabel(new KXLabel(this)), myDesignLabel(new KXLabel(this))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The empty third column takes the spare width, which keeps boxes and labels together at the
    // left.
    grid->setColumnStretch(2, 2);

    myDesignBox->setObjectName(QStringLiteral("CalendarTemplate_DesignButton"));
    myDesignBox->setProperty("cssstyle", QStringLiteral("CalendarTemplate_DesignButton"));
    // Both counts are still 0 here, so the labels read "(0)" until the count setters are called.
    myDesignLabel->setText(designCalendarText());
    myDesignLabel->setProperty("cssstyle", QStringLiteral("KXCalendarTypeWidget_ButtonText"));
    grid->addWidget(myDesignBox, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(myDesignLabel, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);

    grid->addItem(new QSpacerItem(10, 20), 1, 0);

    myCreativeBox->setObjectName(QStringLiteral("CalendarTemplate_CreativeButton"));
    myCreativeBox->setProperty("cssstyle", QStringLiteral("CalendarTemplate_CreativeButton"));
    myCreativeLabel->setText(creativeCalendarText());
    myCreativeLabel->setProperty("cssstyle", QStringLiteral("KXCalendarTypeWidget_ButtonText"));
    grid->addWidget(myCreativeBox, 2, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(myCreativeLabel, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);

    // toggled also fires when setChecked changes the state, so setCreativeChecked and
    // setDesignChecked emit onTypeChanged as well; setting a box to the state it already has emits
    // nothing.
    connect(myDesignBox, &KXCheckBox::toggled, this, &KXCalendarTypeWidget::onTypeChanged);
    connect(myCreativeBox, &KXCheckBox::toggled, this, &KXCalendarTypeWidget::onTypeChanged);
    // The texts are widgets of their own beside the boxes, so a click on a label has to be passed
    // on to its box.
    connect(myDesignLabel, &KXLabel::clicked, myDesignBox, &KXCheckBox::toggle);
    connect(myCreativeLabel, &KXLabel::clicked, myCreativeBox, &KXCheckBox::toggle);
    connect(myDesignBox, &KXCheckBox::toggled, this, &KXCalendarTypeWidget::logThis);
    connect(myDesignBox, &KXCheckBox::toggled, this, &KXCalendarTypeWidget::logDesignChecked);
    connect(myCreativeBox, &KXCheckBox::toggled, this, &KXCalendarTypeWidget::logCreativeChecked);
}

// Also true when neither box is checked. Only Design checked gives false here and true in
// designChecked; both or neither checked gives true in both, so the two are never false together.
bool KXCalendarTypeWidget::creativeChecked() const
{
    return myCreativeBox->isChecked() || !myDesignBox->isChecked();
}

bool KXCalendarTypeWidget::designChecked() const
{
    return myDesignBox->isChecked() || !myCreativeBox->isChecked();
}

// Sets the box, not the result: after unchecking this one with the design box also off,
// creativeChecked() still returns true.
void KXCalendarTypeWidget::setCreativeChecked(bool checked)
{
    myCreativeBox->setChecked(checked);
}

void KXCalendarTypeWidget::setDesignChecked(bool checked)
{
    myDesignBox->setChecked(checked);
}

void KXCalendarTypeWidget::setCreativeCalenderCount(int count)
{
    myCreativeCount = count;
    updateUI();
}

void KXCalendarTypeWidget::setDesignCalenderCount(int count)
{
    myDesignCount = count;
    updateUI();
}

// Const because only the labels behind the pointers change, not the members of this object.
void KXCalendarTypeWidget::updateUI() const
{
    myDesignLabel->setText(designCalendarText());
    myCreativeLabel->setText(creativeCalendarText());
}

QString KXCalendarTypeWidget::creativeCalendarText() const
{
    return QCoreApplication::translate("CHECKBOX", "Frei gestaltbare Kalender (%1)").arg(myCreativeCount);
}

QString KXCalendarTypeWidget::designCalendarText() const
{
    return QCoreApplication::translate("CHECKBOX", "Designkalender (%1)").arg(myDesignCount);
}

void KXCalendarTypeWidget::logCreativeChecked(bool checked)
{
    logTypeFilter(QStringLiteral("creative"), checked);
}

void KXCalendarTypeWidget::logDesignChecked(bool checked)
{
    logTypeFilter(QStringLiteral("design"), checked);
}

void KXCalendarTypeWidget::logThis()
{
}
