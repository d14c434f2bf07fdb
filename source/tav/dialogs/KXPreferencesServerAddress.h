#pragma once

#include "KXPreferencesBox.h"

#include <QUrl>

class QLineEdit;

// The address of the order server, so that a person can point the program
// at another server (as TAV_SERVER_URL does at start).
class KXPreferencesServerAddress : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesServerAddress(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;
    // The address as the field shows it, before it is stored.
    QUrl shownAddress() const;

private:
    QLineEdit* myAddress;
};
