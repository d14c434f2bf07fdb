/*
 * Moves the proxy settings between a KXProxyConfiguration and the radio buttons, host and port
 * fields. The button ids are the mode values themselves, so checkedId gives the mode and
 * button(mode) the radio button, with no table between them. configuration() reports what is on
 * display, stored or not; writeToConfig starts from it, and so does the connection test.
 */
#include "KXPreferencesProxy.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

KXPreferencesProxy::KXPreferencesProxy(QWidget* parent)
    : KXPreferencesBox(parent, tr("Proxy")), myModes(new QButtonGroup(this)), myHost(new QLineEdit(this)),
      myPort(new QSpinBox(this))
{
    setObjectName(QStringLiteral("KXPreferencesProxy"));
    auto* none = new QRadioButton(tr("Keinen Proxy verwenden", "RADIOBUTTON"), this);
    none->setObjectName(QStringLiteral("proxyNone"));
    auto* system = new QRadioButton(tr("Proxy-Einstellungen des Systems verwenden", "RADIOBUTTON"), this);
    system->setObjectName(QStringLiteral("proxySystem"));
    auto* manual = new QRadioButton(tr("HTTP-Proxy:", "RADIOBUTTON"), this);
    manual->setObjectName(QStringLiteral("proxyManual"));
    // A new mode needs its button here, since readFromConfig looks the button up by the stored
    // mode and uses it directly.
    myModes->addButton(none, KXProxyConfiguration::NoProxy);
    myModes->addButton(system, KXProxyConfiguration::SystemProxy);
    myModes->addButton(manual, KXProxyConfiguration::ManualProxy);
    myHost->setObjectName(QStringLiteral("proxyHost"));
    myHost->setPlaceholderText(tr("Rechnername oder Adresse"));
    myPort->setObjectName(QStringLiteral("proxyPort"));
    // The spin box limits what it is given, so a stored 0 would show as 1. The upper limit lets
    // configuration() cast the value to quint16 without loss.
    myPort->setRange(1, 65535);
    auto* layout = new QGridLayout(this);
    layout->addWidget(none, 0, 0, 1, 4);
    layout->addWidget(system, 1, 0, 1, 4);
    layout->addWidget(manual, 2, 0);
    layout->addWidget(myHost, 2, 1);
    layout->addWidget(new QLabel(tr("Port:", "LABEL"), this), 2, 2);
    layout->addWidget(myPort, 2, 3);
    layout->setColumnStretch(1, 1);
    // Sent for user clicks only. The setChecked call in readFromConfig does not trigger it, so
    // that method calls updateManualFields itself.
    connect(myModes, &QButtonGroup::idClicked, this,
            &KXPreferencesProxy::updateManualFields);
}

KXProxyConfiguration KXPreferencesProxy::configuration() const
{
    KXProxyConfiguration configuration;
    // checkedId is -1 while no button is checked, as before the first readFromConfig; qMax makes
    // that the mode with value 0.
    configuration.mode = KXProxyConfiguration::Mode(qMax(0, myModes->checkedId()));
    configuration.host = myHost->text().trimmed();
    configuration.port = quint16(myPort->value());
    return configuration;
}

void KXPreferencesProxy::readFromConfig()
{
    const KXProxyConfiguration stored = KXProxyConfiguration::stored();
    myModes->button(stored.mode)->setChecked(true);
    myHost->setText(stored.host);
    myPort->setValue(stored.port);
    updateManualFields();
}

// A manual proxy without a host is no proxy at all.
void KXPreferencesProxy::writeToConfig()
{
    KXProxyConfiguration wanted = configuration();
    // Changes only the local copy, so the radio button stays on manual until the settings are read
    // again.
    if (wanted.mode == KXProxyConfiguration::ManualProxy && wanted.host.isEmpty())
        wanted.mode = KXProxyConfiguration::NoProxy;
    // Compared after the correction above, so that what is checked against the store is what would
    // be written. Equal settings are neither stored nor applied again.
    if (wanted == KXProxyConfiguration::stored())
        return;
    wanted.store();
    wanted.apply();
}

void KXPreferencesProxy::updateManualFields()
{
    const bool manual = myModes->checkedId() == KXProxyConfiguration::ManualProxy;
    // The fields are disabled but not cleared, so host and port survive a switch to another mode
    // and back, and configuration() still returns them.
    myHost->setEnabled(manual);
    myPort->setEnabled(manual);
}
