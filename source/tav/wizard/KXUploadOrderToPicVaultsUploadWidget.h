#pragma once

#include "KXUploadOrderToPicVaultsWidgetAbstract.h"

class KXPicVaultDatabase;

// The upload page of the cloud-store upload: shows who is logged in (with
// a logout link) and hands the cart's ordered projects and photo prints to
// the store, once per screen.
class KXUploadOrderToPicVaultsUploadWidget : public KXUploadOrderToPicVaultsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXUploadOrderToPicVaultsUploadWidget(QWidget* parent);

    void update();

signals:
    void setUploadButtonEnabled(bool enabled) const;
    void currentUserChanged(const QString& text) const;

public slots:
    void doLogout();
    void doUpload();

protected:
    KXPicVaultDatabase* photoDatabase() const;
};
