#pragma once

#include <QCoreApplication>
#include <QStringList>

// Rates a password and says how to make it better. The rules: a minimum
// length, upper and lower case letters, digits, special characters, and no
// part of the customer's name or e-mail address in it. Each broken rule
// costs one step of quality and gives one hint.
class KXPasswordQualityEvaluator
{
    Q_DECLARE_TR_FUNCTIONS(KXPasswordQualityEvaluator)

public:
    enum Quality { Empty = 0, Weak = 1, Medium = 2, Strong = 3 };

    static int passwordMinimumLength();

    KXPasswordQualityEvaluator(const QString& password, const QString& email, const QString& firstName,
                               const QString& lastName);

    Quality quality() const { return myQuality; }
    QStringList improvementHints() const { return myHints; }
    static QString qualityText(Quality quality);

private:
    Quality myQuality = Empty;
    QStringList myHints;
};
