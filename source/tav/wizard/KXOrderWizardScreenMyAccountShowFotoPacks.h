#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

class QLabel;

// A target of the my-account wizard: the photo packs the customer bought,
// with the photos left and the last day to redeem each. Packs of one
// article that follow each other share a summary row.
class KXOrderWizardScreenMyAccountShowFotoPacks : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    // Spacing inside the rows of the photo-pack table.
    static const QString SPACING;
    explicit KXOrderWizardScreenMyAccountShowFotoPacks(KXOrderWizard* wizard);

    bool atShow() override;
    // Read only: Next stays disabled.
    bool checkIntegrity() override { return false; }
    bool appropriateForMyAccountWizard() override;

    QString buildFotoPackTable() const;

private:
    static QString buildTableRow(const QString& first, const QString& second, const QString& third);
    static QString buildSummaryRow(int count);

    QLabel* myTextLabel = nullptr;
};
