#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QPointer>

#include <QDialog>

// The one price-list dialog: page 1 the price list, 2 the price calculator.
class KXPriceListDialogController : public QObject, public KXSingleton<KXPriceListDialogController>
{
    Q_OBJECT
    friend class KXSingleton<KXPriceListDialogController>;

public:
    void showDialog(int page);
    QDialog* dialog() const { return myDialog; }

public slots:
    void showPriceList() { showDialog(1); }
    void closeDialog();

private:
    KXPriceListDialogController() = default;
    QPointer<QDialog> myDialog;
    bool myOpening = false;
};
