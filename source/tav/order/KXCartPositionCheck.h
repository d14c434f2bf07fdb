#pragma once

#include "KXArticle.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QFileInfo>
#include <QString>

// What the cart file reader checks of one position element before the
// position enters the cart, and the German words for a position it leaves
// out: the position as the user knows it, and the reason (empty when the
// check passed).
class KXCartPositionCheck
{
    Q_DECLARE_TR_FUNCTIONS(KXCartPositionCheck)

public:
    explicit KXCartPositionCheck(const QDomElement& element);

    KXArticle article() const { return myArticle; }
    // The article must be in the catalogue and ordered through a shipping
    // group the price model knows.
    QString articleProblem() const;
    // The amount the position orders. An amount that is missing, below 1,
    // above KXOrderItem::MAX_AMOUNT or not a number is refused.
    QString amountProblem(unsigned* amount) const;
    // The product, and the photo's file name for a photo print.
    QString description() const;

    // The photo file must be there, and the loader must be able to read it.
    static QString photoProblem(const QString& path);
    static QString projectFileProblem(const QFileInfo& file);
    static QString projectUnreadable(const QFileInfo& file);
    static QString projectReadingCancelled(const QFileInfo& file);
    static QString projectOfOtherProduct(const QFileInfo& file);
    static QString refusedByCart();
    // The positions a restore given up did not read, and why.
    static QString positionsNotRead(int count);
    static QString restoreCancelled();

private:
    QDomElement myElement;
    KXArticle myArticle;
};
