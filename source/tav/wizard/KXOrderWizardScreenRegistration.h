#pragma once

#include "KXCustomerFieldReceiver.h"
#include "KXOrderWizardScreenCustomer.h"

class QGridLayout;

// A new customer's account and personal data; Next registers the account.
// With the shop's generated accounts (user insert strategy 6) the login
// and password are made here and the customer never sees a login page.
class KXOrderWizardScreenRegistration : public KXOrderWizardScreenCustomer, public KXCustomerFieldReceiver
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenRegistration(KXOrderWizard* wizard);

    bool appropriate() override;
    bool atShow() override;
    bool atNext() override;
    bool checkIntegrity() override;
    void saveLoginData();
    // Every field change checks the whole screen.
    void checkFieldText(const QString& text) override;
    void attachPasswordQualityDisplay(KXPasswordQualityDisplayWidget* display) override;

signals:
    void setPasswordHint(const QString& hint);
    void setLoginHint(const QString& hint);
    void setLoginHintVisible(bool visible);
    void changePasswordQualityData(QString password, QString email, QString firstName, QString lastName);

public slots:
    void setSaveAccountData(bool save) { mySaveAccountData = save; }
    void updatePasswordHint(const QString& improvementHints);

private:
    QWidget* createEditWidget(QWidget* parent, int kind);
    QWidget* createAccountBlock(QWidget* parent);
    QWidget* createPersonalBlock(QWidget* parent);
    QWidget* createNewsletterBlock(QWidget* parent);
    void updatePasswordQualityWidget();
    void updateLoginHint();

    bool mySaveAccountData = false;
};
