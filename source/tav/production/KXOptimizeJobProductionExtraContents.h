#pragma once

#include "KXOptimizeJob.h"

#include "KXProductionExtraPageGroup.h"

#include <QDate>

class KXModel;
class KXModelCalendar;

// The extra pages of one catalogue group of an article (calendar weeks,
// agenda pages) that the lab prints from PDFs of its own. Nothing is
// prepared; the job fills the placeholders of the group's file name pattern
// for each target page and declares the names.
//
// The jobs of one product share a running date: a right-hand page of a week
// pattern closes a week, so that the next week pattern, of any group, names
// the following week. A description pass (XTCI or order.txt) begins with
// restartRunningDate, so that every pass names the same files.
class KXOptimizeJobProductionExtraContents : public KXOptimizeJob
{
    Q_OBJECT

public:
    KXOptimizeJobProductionExtraContents(const KXAPMStatus& status, KXModel* model,
                                         const KXProductionExtraPageGroup& group, QDate* runningDate);

    KXModel* model() const { return myModel; }
    // Uses the PDF number only.
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    void buildXTCICommon(QDomElement& parent, int* orderPartId) const;

    // The calendar's first month; invalid for other products.
    static QDate agendaStartDate(KXModel* model);
    // The agenda's year begins with its November quarter.
    static QString agendaStartYear(const QDate& date);
    // "yyyy-mm" of the quarter the date lies in; quarters begin in
    // November, February, May and August; "0000-00" for an invalid date.
    static QString agendaStartQuarter(const QDate& date);
    // Sets the running date back to the first day of the agenda's start month.
    static void restartRunningDate(QDate* runningDate, KXModel* model);

    // Fills the placeholders for the page; a right-hand page of a week
    // pattern moves the running date on by a week.
    QString fillPlaceholderInFilename(const QString& name, int page) const;

private:
    KXModel* myModel;
    KXModelCalendar* myCalendar;
    KXProductionExtraPageGroup myGroup;
    QDate* myRunningDate;
};
