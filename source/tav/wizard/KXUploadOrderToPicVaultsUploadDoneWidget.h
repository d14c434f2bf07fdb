#pragma once

#include "KXUploadOrderToPicVaultsWidgetAbstract.h"

class KXCloudUploadQueue;
class QPushButton;

// The last page of the cloud-store upload. It follows the uploads that run
// in the background after the order was handed over: while they run it
// shows how far they got; when every file had its turn it thanks only when
// all of them arrived, and otherwise names what arrived and what did not,
// with a button that sends the failed files again. For an account not
// confirmed yet it asks to confirm the e-mail address.
class KXUploadOrderToPicVaultsUploadDoneWidget : public KXUploadOrderToPicVaultsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXUploadOrderToPicVaultsUploadDoneWidget(QWidget* parent);

    void update();
    QString description() const;

signals:
    void descriptionUpdated(const QString& text);

private:
    KXCloudUploadQueue* uploads() const;
    QString confirmationParagraph() const;
    QString failureDescription() const;

    QPushButton* myRetryButton = nullptr;
    // The result last written to the log, so that each is written once.
    QString myLoggedResult;
};
