/*
 * Adds a start month field and a check box to the form of the base dialog. The month is reduced to
 * its first day when the dialog opens and again when it is read, so callers get day 1 whatever day
 * the edit holds. The content config is stored as given, and changes in the two fields are not
 * written back into it.
 */
#include "KXProductPropertiesDialogCalendarAbstract.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>

KXProductPropertiesDialogCalendarAbstract::KXProductPropertiesDialogCalendarAbstract(
    const KXArticle& article, const KXCalendariumContentConfig& content, const KXModelAddOnStatistic& statistic,
    QWidget* parent, const QString& objectName)
    : KXProductPropertiesDialogAbstract(article, statistic, parent, objectName), myContent(content)
{
    myStart = new QDateEdit(this);
    myStart->setObjectName(QStringLiteral("StartMonthEdit"));
    myStart->setDisplayFormat(QStringLiteral("MM.yyyy"));
    // A config without a valid start date opens with the current month.
    const QDate start = content.startDate().isValid() ? content.startDate() : QDate::currentDate();
    myStart->setDate(QDate(start.year(), start.month(), 1));
    form()->addRow(tr("Startmonat:"), myStart);
    myStick = new QCheckBox(tr("Seiteninhalte beim Monat lassen"), this);
    myStick->setObjectName(QStringLiteral("StickPageContentCheckBox"));
    form()->addRow(QString(), myStick);
}

QDate KXProductPropertiesDialogCalendarAbstract::startDate() const
{
    const QDate date = myStart->date();
    // The edit holds a whole date though it shows only month and year: after setting 17.03.2024
    // this returns 01.03.2024.
    return QDate(date.year(), date.month(), 1);
}

void KXProductPropertiesDialogCalendarAbstract::setStartDate(const QDate& date)
{
    myStart->setDate(date);
}

bool KXProductPropertiesDialogCalendarAbstract::stickPageContent() const
{
    return myStick->isChecked();
}

void KXProductPropertiesDialogCalendarAbstract::setStickPageContent(bool stick)
{
    myStick->setChecked(stick);
}
