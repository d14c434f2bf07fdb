/*
 * Checks how a job for extra production pages, such as the agenda sheets of a calendar, names its
 * PDFs in the XML order parts and in the order.txt lines. A group carries target pages and a file
 * pattern; the job fills the placeholders page by page from the calendar's start date and a
 * running date it reaches through a pointer. The caller owns that date, the jobs of one product
 * move it on in turn, and it has to be restarted before another pass. For a model that is no
 * calendar, pattern and date stay as they are.
 */
#include "KXModelCalendar.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobProductionExtraContents.h"

#include <QDomDocument>
#include <gtest/gtest.h>

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace extracontentsjob {
QStringList filenamesOf(const QDomElement& parent)
{
    QStringList names;
    for (QDomElement part = parent.firstChildElement(QStringLiteral("part")); !part.isNull();
         part = part.nextSiblingElement(QStringLiteral("part")))
        names << part.attribute(QStringLiteral("filename"));
    return names;
}

// The placeholders of a group's file pattern, filled for its target pages
// of a calendar that starts in the given month.
struct FillCase
{
    const char* name;
    const char* pattern;
    QDate calendarStart;
    // The day from which {calWeek} and {year} are counted; the agenda and colour cases leave it
    // null, as their patterns need no week.
    QDate runningDate;
    QList<int> pages;
    QStringList names;
};

class ExtraPages : public ::testing::TestWithParam<FillCase>
{
protected:
    ExtraPages()
    {
        parent = document.createElement(QStringLiteral("orderposition"));
        document.appendChild(parent);
    }
    QDomDocument document;
    QDomElement parent;
    KXModelCalendar calendar;
};
}

using namespace extracontentsjob;

TEST_P(ExtraPages, NameTheirFilesForSideWeekAndAgendaStart)
{
    calendar.setStartDate(GetParam().calendarStart);
    // A local copy, because the job takes a pointer to a date it may move on; declared before the
    // job so that it outlives it.
    QDate runningDate = GetParam().runningDate;
    const KXProductionExtraPageGroup group(
        GetParam().pages, KXProductionExtraPage(QString::fromUtf8(GetParam().pattern), QStringLiteral("agenda"), 300));
    KXOptimizeJobProductionExtraContents job(KXAPMStatus(), &calendar, group, &runningDate);
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    EXPECT_EQ(filenamesOf(parent), GetParam().names);
    const QDomElement first = parent.firstChildElement(QStringLiteral("part"));
    EXPECT_EQ(first.attribute(QStringLiteral("type")), QStringLiteral("agenda"));
    EXPECT_EQ(first.attribute(QStringLiteral("position_z")), QStringLiteral("300"));
    EXPECT_EQ(first.attribute(QStringLiteral("position_page")), QString::number(GetParam().pages.first()));
}

// Odd pages are right-hand ones (r), even pages left-hand ones (l). From week 5, page 1 therefore
// closes kw05, pages 2 and 3 share kw06 and page 4 opens kw07. 30 December 2024 already belongs to
// ISO week 1 of 2025, so {year} is the year of the week, not of the day. The agenda starts ahead
// of the calendar: January 2025 goes back to 2024-11, April to 2025-02, December to 2025-11.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ExtraPages,
    ::testing::Values(
        FillCase{"Sides", "cover_{side}.pdf", QDate(2025, 1, 1), QDate(2025, 1, 1), {1, 2}, {"cover_r.pdf", "cover_l.pdf"}},
        // 27 January 2025 lies in ISO week 5; a right-hand page closes its week.
        FillCase{"WeeksFromWeekFive", "kw{calWeek}.pdf", QDate(2025, 1, 1), QDate(2025, 1, 27), {1, 2, 3, 4},
                 {"kw05.pdf", "kw06.pdf", "kw06.pdf", "kw07.pdf"}},
        FillCase{"WeekOfTheNextYear", "kw{calWeek}_{year}.pdf", QDate(2025, 1, 1), QDate(2024, 12, 30), {2},
                 {"kw01_2025.pdf"}},
        FillCase{"AgendaFromJanuary", "{agendaStartYear}_{agendaStartQuarter}.pdf", QDate(2025, 1, 1), QDate(), {1},
                 {"2024_2024-11.pdf"}},
        FillCase{"AgendaFromApril", "{agendaStartYear}_{agendaStartQuarter}.pdf", QDate(2025, 4, 1), QDate(), {1},
                 {"2025_2025-02.pdf"}},
        FillCase{"AgendaFromDecember", "{agendaStartYear}_{agendaStartQuarter}.pdf", QDate(2025, 12, 1), QDate(), {1},
                 {"2025_2025-11.pdf"}},
        FillCase{"ColourWithoutVariant", "{color}.pdf", QDate(2025, 1, 1), QDate(), {1}, {"black.pdf"}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// The PDF counter numbers the three lines of a page and then moves on: from 2, the pages take 2, 3
// and 4 and leave 5 for the next job. The file counter is passed in but must stay untouched.
TEST(ExtraPagesOrderTxt, NumberTheirPdfsFromTheRunningCounter)
{
    KXModelCalendar calendar;
    calendar.setStartDate(QDate(2025, 1, 1));
    QDate runningDate(2025, 1, 1);
    const KXProductionExtraPageGroup group({1, 2, 3}, KXProductionExtraPage(QStringLiteral("notes_{side}.pdf"),
                                                                             QStringLiteral("agenda"), 300));
    KXOptimizeJobProductionExtraContents job(KXAPMStatus(), &calendar, group, &runningDate);
    int pdfCounter = 2;
    int fileCounter = 7;
    EXPECT_EQ(job.toOrderTxt(&fileCounter, &pdfCounter, nullptr),
              (QStringList{"ALPDF2=notes_r.pdf", "ALPDFPAGE2=1", "ALPDFLAYER2=300", "ALPDF3=notes_l.pdf",
                           "ALPDFPAGE3=2", "ALPDFLAYER3=300", "ALPDF4=notes_r.pdf", "ALPDFPAGE4=3",
                           "ALPDFLAYER4=300"}));
    EXPECT_EQ(pdfCounter, 5);
    EXPECT_EQ(fileCounter, 7);
}

TEST(ExtraPagesOfAProduct, ContinueOneWeekSequenceAndNameTheSameFilesInEveryPass)
{
    KXModelCalendar calendar;
    calendar.setStartDate(QDate(2025, 2, 10));
    // Null until restartRunningDate() sets it. Both jobs point to this one date, so the second
    // group goes on in week 6, where the first stopped.
    QDate runningDate;
    const KXProductionExtraPage weeks(QStringLiteral("kw{calWeek}_{year}.pdf"), QStringLiteral("agenda"), 300);
    KXOptimizeJobProductionExtraContents first(KXAPMStatus(), &calendar, KXProductionExtraPageGroup({1, 2}, weeks),
                                               &runningDate);
    KXOptimizeJobProductionExtraContents second(KXAPMStatus(), &calendar, KXProductionExtraPageGroup({3, 4}, weeks),
                                                &runningDate);
    const auto describe = [&] {
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("orderposition"));
        // Without the restart, the second call would go on from the week the first one reached and
        // name other files.
        KXOptimizeJobProductionExtraContents::restartRunningDate(&runningDate, &calendar);
        int orderPartId = 1;
        first.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
        second.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
        return filenamesOf(parent);
    };
    // The agenda starts on 1 February 2025, in ISO week 5.
    const QStringList names = describe();
    EXPECT_EQ(names, (QStringList{"kw05_2025.pdf", "kw06_2025.pdf", "kw06_2025.pdf", "kw07_2025.pdf"}));
    EXPECT_EQ(describe(), names);
}

// Even {side}, which needs no date, stays unfilled here. A z position of 0 yields no ALPDFLAYER
// line, unlike the 300 above.
TEST(ExtraPagesOfOtherProducts, KeepTheirPatterns)
{
    KXModel book;
    QDate runningDate(2025, 1, 1);
    KXOptimizeJobProductionExtraContents job(
        KXAPMStatus(), &book,
        KXProductionExtraPageGroup({1}, KXProductionExtraPage(QStringLiteral("kw{calWeek}_{side}.pdf"),
                                                              QStringLiteral("agenda"), 0)),
        &runningDate);
    int pdfCounter = 1;
    EXPECT_EQ(job.toOrderTxt(nullptr, &pdfCounter, nullptr),
              (QStringList{"ALPDF1=kw{calWeek}_{side}.pdf", "ALPDFPAGE1=1"}));
    EXPECT_EQ(runningDate, QDate(2025, 1, 1));
}
