#pragma once

#include "KXUploadOrderToPicVaultsWidgetAbstract.h"

#include <QDateTime>
#include <QTimer>

// The login page of the cloud-store upload. While the store refuses
// further attempts the button counts the seconds down, twice a second.
class KXUploadOrderToPicVaultsLoginWidget : public KXUploadOrderToPicVaultsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXUploadOrderToPicVaultsLoginWidget(QWidget* parent);

    void atShow() override;
    void checkIntegrity() override;

signals:
    void showLoginBlockedHint(bool show) const;
    void enableLoginButton(bool enable) const;
    void setLoginButtonText(const QString& text) const;

public slots:
    void doLogin();

private:
    QDateTime myBlockedUntil;
    bool myShowing = false;
    // The countdown's one timer: checks while a block is in force (typing
    // included) never start a second chain.
    QTimer myCountdown;
};
