#pragma once

#include "KXXTCIAbortReason.h"

#include <QDialog>

class QButtonGroup;
class Ui_KXAbortReasonChoiceDialog;

// Asks why an online order was cancelled after its declaration went out:
// five exclusive reasons and a free text, which go to the order server
// with the end of the session.
class KXAbortReasonChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    KXAbortReasonChoiceDialog(QWidget* parent, Qt::WindowFlags flags);
    ~KXAbortReasonChoiceDialog() override;

    // The chosen reason when accepted; type 1 when closed without sending.
    KXXTCIAbortReason abortReason() const;
    int abortReasonType() const;
    QString userText() const;

signals:
    void enableOkButton(bool enable);

public slots:
    void choiceChanged(int id);

private:
    QButtonGroup* myButtonGroup;
    Ui_KXAbortReasonChoiceDialog* myUi;
};
