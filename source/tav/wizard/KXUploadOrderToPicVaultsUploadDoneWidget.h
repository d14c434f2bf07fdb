#pragma once

#include "KXUploadOrderToPicVaultsWidgetAbstract.h"

// The last page of the cloud-store upload: thanks, and for an account not
// confirmed yet asks to confirm the e-mail address.
class KXUploadOrderToPicVaultsUploadDoneWidget : public KXUploadOrderToPicVaultsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXUploadOrderToPicVaultsUploadDoneWidget(QWidget* parent);

    void update();
    QString description() const;

signals:
    void descriptionUpdated(const QString& text);
};
