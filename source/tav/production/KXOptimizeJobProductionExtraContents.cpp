/*
 * Declares a group's extra pages, one order.txt entry or one XTCI part per target page, with a
 * file name filled in from the calendar. Both ways fill the name through the same method, which
 * can move the running date that the jobs share. A fill is therefore a step in a sequence: restart
 * the date before a pass, then fill once per page, in the group's page order.
 */
#include "KXOptimizeJobProductionExtraContents.h"

#include "KXApplicationLocale.h"
#include "KXModelCalendar.h"
#include "KXOrderTxtPartBuilder.h"

namespace {
QString padded(int value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}
}

// For a model that is no calendar the cast leaves myCalendar null. The running date is only
// borrowed, so it must outlive this job.
KXOptimizeJobProductionExtraContents::KXOptimizeJobProductionExtraContents(const KXAPMStatus& status, KXModel* model,
                                                                           const KXProductionExtraPageGroup& group,
                                                                           QDate* runningDate)
    : KXOptimizeJob(status), myModel(model), myCalendar(qobject_cast<KXModelCalendar*>(model)), myGroup(group),
      myRunningDate(runningDate)
{
}

QDate KXOptimizeJobProductionExtraContents::agendaStartDate(KXModel* model)
{
    const auto* calendar = qobject_cast<KXModelCalendar*>(model);
    return calendar ? calendar->startDate() : QDate();
}

QString KXOptimizeJobProductionExtraContents::agendaStartYear(const QDate& date)
{
    if (!date.isValid())
        return padded(0, 4);
    return padded(date.month() <= 3 ? date.year() - 1 : date.year(), 4);
}

QString KXOptimizeJobProductionExtraContents::agendaStartQuarter(const QDate& date)
{
    int year = 0;
    int month = 0;
    if (date.isValid()) {
        const int current = date.month();
        year = current == 1 ? date.year() - 1 : date.year();
        // January belongs to the quarter begun the November before: January 2025 gives "2024-11".
        // From February to October the integer division finds the quarter's first month: April
        // gives 2 + 3 * 0 = 2, October 2 + 3 * 2 = 8.
        if (current == 1 || current >= 11)
            month = 11;
        else
            month = 2 + 3 * ((current - 2) / 3);
    }
    return QStringLiteral("%1-%2").arg(padded(year, 4), padded(month, 2));
}

void KXOptimizeJobProductionExtraContents::restartRunningDate(QDate* runningDate, KXModel* model)
{
    const QDate start = agendaStartDate(model);
    *runningDate = start.isValid() ? QDate(start.year(), start.month(), 1) : QDate();
}

QString KXOptimizeJobProductionExtraContents::fillPlaceholderInFilename(const QString& name, int page) const
{
    // Without a calendar the placeholders stay in the name and the running date is not touched.
    if (!myCalendar)
        return name;
    const bool weekPattern = name.contains(QStringLiteral("{calWeek}"));
    int weekYear = 0;
    // The week's year can differ from the date's: 30 December 2024 lies in week 1 of 2025. An
    // invalid date gives week 0 and leaves weekYear at its 0.
    const int week = myRunningDate->weekNumber(&weekYear);
    const QString colour = myCalendar->productVariant().value(QStringLiteral("color"));
    const QDate start = myCalendar->startDate();
    QString filled = name;
    filled.replace(QStringLiteral("{color}"), colour.isEmpty() ? QStringLiteral("black") : colour);
    filled.replace(QStringLiteral("{locale}"), KXApplicationLocale::countryToCode());
    filled.replace(QStringLiteral("{side}"), page % 2 != 0 ? QStringLiteral("r") : QStringLiteral("l"));
    filled.replace(QStringLiteral("{calWeek}"), padded(week, 2));
    filled.replace(QStringLiteral("{year}"), padded(weekYear, 4));
    filled.replace(QStringLiteral("{agendaStartYear}"), agendaStartYear(start));
    filled.replace(QStringLiteral("{agendaStartQuarter}"), agendaStartQuarter(start));
    // A right-hand page closes its week.
    if (weekPattern && page % 2 != 0)
        *myRunningDate = myRunningDate->addDays(7);
    return filled;
}

QStringList KXOptimizeJobProductionExtraContents::toOrderTxt(int*, int* pdfCounter, int*) const
{
    QStringList lines;
    const KXProductionExtraPage content = myGroup.content();
    for (int page : myGroup.targetPages()) {
        lines << KXOrderTxtPartBuilder::pdfLayerPart(*pdfCounter, fillPlaceholderInFilename(content.filename(), page),
                                                     page, content.targetLayer(), QString());
        // The caller's counter moves on with each page, so the next job continues the numbering:
        // starting at 5, three pages take 5 to 7 and leave 8.
        ++*pdfCounter;
    }
    return lines;
}

void KXOptimizeJobProductionExtraContents::buildXTCICommon(QDomElement& parent, int* orderPartId) const
{
    const KXProductionExtraPage content = myGroup.content();
    for (int page : myGroup.targetPages()) {
        // The part is built without a page object; the target page number goes into
        // "position_page" instead.
        QDomElement part = buildPartElement(parent, orderPartId, content.templateType(), nullptr, content.targetLayer());
        part.setAttribute(QStringLiteral("position_page"), page);
        part.setAttribute(QStringLiteral("filename"), fillPlaceholderInFilename(content.filename(), page));
    }
}

void KXOptimizeJobProductionExtraContents::buildXTCI(QDomElement& parent, int* orderPartId,
                                                     const KXOCRBillPosition&) const
{
    buildXTCICommon(parent, orderPartId);
}
