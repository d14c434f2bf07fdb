#pragma once

#include "KXPreferencesBox.h"
#include "KXProxyConfiguration.h"

class QButtonGroup;
class QLineEdit;
class QSpinBox;

// The proxy used for connections: none, the system's, or an HTTP proxy
// named here. Accepting stores it and makes it the program's proxy at once;
// the connection test beside it uses what is typed before that.
class KXPreferencesProxy : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesProxy(QWidget* parent);

    // The configuration as the box shows it now.
    KXProxyConfiguration configuration() const;
    void writeToConfig() override;
    void readFromConfig() override;

private:
    void updateManualFields();

    QButtonGroup* myModes;
    QLineEdit* myHost;
    QSpinBox* myPort;
};
