#pragma once

#include <QPixmap>
#include <QRegularExpression>
#include <QString>

// A loyalty programme the shop takes part in: orders earn points on the
// customer's programme number.
class KXLoyaltyProgram
{
public:
    KXLoyaltyProgram(const QString& xtciName, const QString& description, const QString& numberDescription,
                     const QString& numberPattern, const QPixmap& pixmap = QPixmap())
        : myXtciName(xtciName), myDescription(description), myNumberDescription(numberDescription),
          myNumberPattern(numberPattern), myPixmap(pixmap)
    {
    }

    // The programme's name towards the order server.
    QString xtciName() const { return myXtciName; }
    QString description() const { return myDescription; }
    // The label of the number field.
    QString numberDescription() const { return myNumberDescription; }
    QPixmap pixmap() const { return myPixmap; }
    bool isValidNumber(const QString& number) const
    {
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(myNumberPattern));
        return pattern.isValid() && pattern.match(number.trimmed()).hasMatch();
    }

private:
    QString myXtciName;
    QString myDescription;
    QString myNumberDescription;
    QString myNumberPattern;
    QPixmap myPixmap;
};
