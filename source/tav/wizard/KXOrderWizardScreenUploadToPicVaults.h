#pragma once

#include "KXOrderWizardScreen.h"

#include <QPointer>

class KXUploadOrderToPicVaultsIntroWidget;
class KXUploadOrderToPicVaultsLoginWidget;
class KXUploadOrderToPicVaultsRegistrationWidget;
class KXUploadOrderToPicVaultsUploadDoneWidget;
class KXUploadOrderToPicVaultsUploadWidget;
class QPushButton;
class QStackedWidget;

// After an online order: offers to keep the ordered projects and photos
// in the cloud photo store. Five pages (intro, login, registration,
// upload, done); the screen logs in silently where it can and turns the
// wizard into a dialog with the one button "Schließen". The Back button
// leads from the login, registration and upload pages to the intro.
class KXOrderWizardScreenUploadToPicVaults : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenUploadToPicVaults(KXOrderWizard* wizard);

    bool atShow() override;
    bool appropriate() override;
    void cancel() override;
    bool accept() override;

signals:
    void configureForPicVaultsUpload() const;
    void setStatusBarVisible(bool visible) const;

public slots:
    void gotoIntro();
    void gotoLogin();
    void gotoRegistration();
    void gotoUpload();
    void gotoUploadDone();

private:
    QWidget* createBRIXPICVAULTSTeaser(QWidget* parent);
    void showPage(QWidget* page, const QString& logLine, bool backEnabled);

    QStackedWidget* myPageStack = nullptr;
    KXUploadOrderToPicVaultsIntroWidget* myIntro = nullptr;
    KXUploadOrderToPicVaultsLoginWidget* myLogin = nullptr;
    KXUploadOrderToPicVaultsRegistrationWidget* myRegistration = nullptr;
    KXUploadOrderToPicVaultsUploadWidget* myUpload = nullptr;
    KXUploadOrderToPicVaultsUploadDoneWidget* myUploadDone = nullptr;
    QPointer<QPushButton> myBackButton;
};
