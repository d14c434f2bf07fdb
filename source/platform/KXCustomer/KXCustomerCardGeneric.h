/*
 * Answers the card interface from values fixed at construction, while the number check stays with
 * the base class's isValid, which fetches the pattern through numberPattern.
 */
#pragma once

#include "KXCustomerCardAbstract.h"

// A card described by its values alone: what a partner's configuration gives.
class KXCustomerCardGeneric : public KXCustomerCardAbstract
{
public:
    // The pattern is stored unchecked. If it does not compile once anchored, isValid refuses every
    // number.
    KXCustomerCardGeneric(const QString& name, const QString& description, const QString& numberPattern,
                          bool editable = true, const QPixmap& pixmap = QPixmap())
        : myName(name), myDescription(description), myPattern(numberPattern), myEditable(editable), myPixmap(pixmap)
    {
    }

    QString name() const override { return myName; }
    QString description() const override { return myDescription; }
    QPixmap pixmap() const override { return myPixmap; }
    bool isEditable() const override { return myEditable; }
    QString numberPattern() const override { return myPattern; }

private:
    QString myName;
    QString myDescription;
    QString myPattern;
    bool myEditable;
    QPixmap myPixmap;
};
