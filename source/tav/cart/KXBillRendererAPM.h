#pragma once

#include "KXArticleClass.h"

#include <QObject>
#include <QString>
#include <QStringList>

class KXAPMBill;

// Renders one bill of the local price model; the bill must outlive it.
// The photo-print summary gives one table row per article of the class
// (name with its details, amount, price); each call is counted so the
// cart's use can be followed until the full bill rendering is built.
class KXBillRendererAPM : public QObject
{
    Q_OBJECT

public:
    explicit KXBillRendererAPM(const KXAPMBill* bill);

    QString renderLongFotoOrderDescription(const KXArticleClass& articleClass) const;
    // The discount hints of the class's photo prints; none yet.
    QStringList renderLongFotoOrderDiscountDescriptions(const KXArticleClass& articleClass) const;

    static int renderCount() { return ourRenderCount; }
    static void resetRenderCount() { ourRenderCount = 0; }

    // Line break inside the descriptions of base packages and add-ons.
    static const QString LINEBREAK;

private:
    const KXAPMBill* myBill;
    static int ourRenderCount;
};
