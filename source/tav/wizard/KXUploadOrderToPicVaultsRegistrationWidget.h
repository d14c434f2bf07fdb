#pragma once

#include "KXUploadOrderToPicVaultsWidgetAbstract.h"

// The registration page of the cloud-store upload: a new store account of
// name, e-mail and a rated password, once the terms and the privacy
// statement are accepted.
class KXUploadOrderToPicVaultsRegistrationWidget : public KXUploadOrderToPicVaultsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXUploadOrderToPicVaultsRegistrationWidget(QWidget* parent);

    void atShow() override;
    void checkIntegrity() override;

signals:
    void enableRegisterButton(bool enable) const;
    void showPrivacyStatement(const QString& id) const;

public slots:
    void updatePasswordHint();
    void updatePasswordHint(const QString& hint) override;
    void doRegistration();

private:
    QWidget* createConsentRow(QCheckBox* box, const QString& text);

    QCheckBox* myTermsCheckBox = nullptr;
    QCheckBox* myPrivacyCheckBox = nullptr;
    QLabel* myPasswordHintLabel = nullptr;
    bool myShowing = false;
};
