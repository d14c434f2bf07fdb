#pragma once

#include <QPixmap>
#include <QRegularExpression>
#include <QString>

// A customer card of the partner (a loyalty or store card) whose number the
// customer may give with an order.
class KXCustomerCardAbstract
{
public:
    virtual ~KXCustomerCardAbstract() = default;

    virtual QString name() const = 0;
    virtual QString description() const = 0;
    virtual QPixmap pixmap() const { return QPixmap(); }
    // Whether the customer types the number (else it comes from elsewhere).
    virtual bool isEditable() const { return true; }
    // A regular expression the whole number must match.
    virtual QString numberPattern() const = 0;
    virtual bool isValid(const QString& number) const
    {
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(numberPattern()));
        return pattern.isValid() && pattern.match(number.trimmed()).hasMatch();
    }
};
