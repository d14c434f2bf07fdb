#pragma once

#include "KXPreferencesBox.h"

class QPushButton;

// Service: the key-account change (allowed only where the program says so)
// and the price list, which has to close when the key account changes.
class KXPreferencesCustomerSupport : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesCustomerSupport(QWidget* parent);

    void writeToConfig() override {}
    void readFromConfig() override {}
    QPushButton* keyAccountChangeButton() const { return myChangeButton; }

public slots:
    void setKeyAccountChangeEnabled(bool enabled);

signals:
    void closePriceList() const;
    // The person asks for another provider; the program lets them choose.
    void changeKeyAccount() const;

private:
    QPushButton* myChangeButton;
};
