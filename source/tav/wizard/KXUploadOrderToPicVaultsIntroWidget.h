#pragma once

#include "KXUploadOrderToPicVaultsWidgetAbstract.h"

// The first page of the cloud-store upload: thanks for the order, offers
// to log in or register, and lists what the store offers.
class KXUploadOrderToPicVaultsIntroWidget : public KXUploadOrderToPicVaultsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXUploadOrderToPicVaultsIntroWidget(QWidget* parent);

private:
    QWidget* createBulletRow(const QString& text);
};
