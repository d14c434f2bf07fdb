#pragma once

#include "KXCustomerFieldReceiver.h"
#include "KXCustomerFieldType.h"

#include <QWidget>

class KXPicVaultsCustomer;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// Base of the pages of the cloud-store upload: their look (blurred
// background, header and button styles), the edit fields of the cloud
// store's own customer, the forgotten-password link and the signals by
// which the upload screen switches pages. Every change of a field calls
// checkIntegrity().
class KXUploadOrderToPicVaultsWidgetAbstract : public QWidget, public KXCustomerFieldReceiver
{
    Q_OBJECT

public:
    explicit KXUploadOrderToPicVaultsWidgetAbstract(QWidget* parent);

    // Prepares the page when the screen switches to it.
    virtual void atShow() {}
    virtual void checkIntegrity() {}
    // The order account's login and name into the cloud customer and onto the page.
    virtual void loadOPSCustomerValues();

    void checkFieldText(const QString& text) override { checkIntegrity(text); }
    void attachPasswordQualityDisplay(KXPasswordQualityDisplayWidget* display) override;

signals:
    void gotoIntro() const;
    void gotoLogin() const;
    void gotoRegistration() const;
    void gotoUpload() const;
    void gotoUploadDone() const;
    void changePasswordQualityData(const QString& password, const QString& login, const QString& firstName,
                                   const QString& lastName) const;

public slots:
    void checkIntegrity(const QString& text);
    void resetPassword();
    // Answers of the password-quality display; pages that rate passwords use them.
    virtual void updatePasswordHint(const QString& hint) { Q_UNUSED(hint) }

protected:
    QLabel* createHeaderLabel(const QString& text);
    QLabel* createSubHeaderLabel(const QString& text);
    QFrame* createHeaderWidget(const QString& header, const QString& subHeader);
    QLabel* createDescriptionLabel(const QString& text, bool openExternalLinks);
    QPushButton* createButton(const QString& text);
    QCheckBox* createSaveLoginCheckBox();
    bool saveLogin() const;
    QLabel* createForgotPasswordLabel();
    QWidget* createEditWidget(QWidget* parent, const KXCustomerFieldType& kind, bool flag);
    QWidget* createLoginEdit() { return createEditWidget(this, KXCustomerFieldType(1), true); }
    QWidget* createPasswordEdit(bool flag) { return createEditWidget(this, KXCustomerFieldType(3), flag); }
    QWidget* createPasswordCheckEdit() { return createEditWidget(this, KXCustomerFieldType(4), true); }
    QWidget* createMinAgeToConfirmEdit();
    QWidget* createSalutationEdit();
    QWidget* createFirstnameEdit() { return createEditWidget(this, KXCustomerFieldType(32), true); }
    QWidget* createLastnameEdit() { return createEditWidget(this, KXCustomerFieldType(34), true); }
    QWidget* createAgeEdit() { return createEditWidget(this, KXCustomerFieldType(35), true); }
    KXPicVaultsCustomer* customer() const;
    void logThis(const QString& text) const;
    // The field's value as typed on this page.
    QString valueOnPage(int kind) const;

    void paintEvent(QPaintEvent* event) override;

private:
    QCheckBox* mySaveLoginCheckBox = nullptr;
};
