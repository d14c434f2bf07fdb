#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The title a book gets from its photos: the month and year they were
// taken, in German ("Juli 2024"); photos of several months name the first
// and the last ("Juli – August 2024", "Dezember 2023 – Januar 2024").
// Empty when no photo has a capture time.
class KXBookTitle
{
public:
    static QString fromCaptureTimes(const QList<QDateTime>& times);
};
