/*
 * Checks the book title made from the times photos were taken: the first and last month, in
 * German, with the year written once when both share it. The times may come in any order.
 */
#include "KXBookTitle.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase
{
    // Becomes part of the test's name, where GoogleTest allows letters, digits and underscores but
    // no spaces.
    const char* name;
    QList<QDateTime> times;
    QString title;
};

QDateTime at(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(12, 0));
}

class BookTitle : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(BookTitle, NamesTheMonthsThePhotosWereTakenIn)
{
    EXPECT_EQ(KXBookTitle::fromCaptureTimes(GetParam().times), GetParam().title);
}

// The times are given newest first, so the title cannot simply follow the input. Invalid times are
// skipped, and if none is left the title is empty.
INSTANTIATE_TEST_SUITE_P(
    Photos, BookTitle,
    ::testing::Values(TitleCase{"OneMonth", {at(2024, 7, 20), at(2024, 7, 3)}, QStringLiteral("Juli 2024")},
                      TitleCase{"MonthsOfAYear", {at(2024, 8, 2), at(2024, 7, 30), QDateTime()},
                                QStringLiteral("Juli \u2013 August 2024")},
                      TitleCase{"TurnOfTheYear", {at(2024, 1, 2), at(2023, 12, 30)},
                                QStringLiteral("Dezember 2023 \u2013 Januar 2024")},
                      TitleCase{"Umlaut", {at(2025, 3, 1)}, QStringLiteral("M\u00e4rz 2025")},
                      TitleCase{"NoTimes", {QDateTime()}, QString()}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

} // namespace
