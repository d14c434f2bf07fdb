#pragma once

#include "KXOrderWizardScreenCDBranch.h"

class QLabel;

// The last screen of a store-disc order: thanks the customer and says what
// to do with the disc, for an ISO image where it lies and how to burn it.
class KXOrderWizardScreenCDFinal : public KXOrderWizardScreenCDBranch
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenCDFinal(KXOrderWizard* wizard);

    bool atShow() override;
    bool checkIntegrity() override;
    QString text() const;

private:
    QLabel* myTextLabel = nullptr;
};
