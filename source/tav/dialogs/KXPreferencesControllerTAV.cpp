#include "KXPreferencesControllerTAV.h"

#include "KXRequest.h"
#include "KXServerAddress.h"

#include <QDialog>
#include "KXOkCancelButtonBox.h"
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

int KXPreferencesControllerTAV::exec(int type, bool)
{
    myLastType = type;
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("KXPreferencesDialog"));
    dialog.setWindowTitle(tr("Einstellungen"));
    auto* tabs = new QTabWidget(&dialog);
    auto* general = new QWidget(tabs);
    auto* generalLayout = new QFormLayout(general);
    auto* server = new QLineEdit(KXServerAddress::baseUrl().toString(), general);
    generalLayout->addRow(tr("Server-Adresse:"), server);
    tabs->addTab(general, tr("Allgemein"));
    auto* proxy = new QWidget(tabs);
    auto* proxyLayout = new QFormLayout(proxy);
    proxyLayout->addRow(tr("Proxy:"), new QLineEdit(proxy));
    tabs->addTab(proxy, tr("Proxy"));
    tabs->setCurrentIndex(type == 128 ? 1 : 0);
    auto* buttons = new KXOkCancelButtonBox(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(tabs);
    layout->addWidget(buttons);

    KXPrompt prompt;
    prompt.options = type;
    const bool accepted = KXRequest::execDialog(&dialog, prompt);
    if (accepted && server->text() != KXServerAddress::baseUrl().toString())
        KXServerAddress::setBaseUrl(QUrl(server->text().trimmed()));
    return accepted ? QDialog::Accepted : QDialog::Rejected;
}
