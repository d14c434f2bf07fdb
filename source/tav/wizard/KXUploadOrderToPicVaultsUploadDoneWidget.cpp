#include "KXUploadOrderToPicVaultsUploadDoneWidget.h"

#include "KXPicVaultDatabase.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

KXUploadOrderToPicVaultsUploadDoneWidget::KXUploadOrderToPicVaultsUploadDoneWidget(QWidget* parent)
    : KXUploadOrderToPicVaultsWidgetAbstract(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    QFrame* header = createHeaderWidget(tr("BRIX picVaults"), tr("Das Zuhause für meine Fotos."));
    header->setProperty("cssstyle", QStringLiteral("white80"));
    grid->addWidget(header, 0, 0);
    auto* frame = new QFrame(this);
    frame->setProperty("cssstyle", QStringLiteral("white80"));
    auto* inner = new QGridLayout(frame);
    QLabel* label = createDescriptionLabel(QString(), false);
    label->setObjectName(QStringLiteral("picVaultsDoneLabel"));
    inner->addWidget(label, 0, 0, Qt::AlignVCenter);
    inner->setRowStretch(0, 2);
    inner->setRowStretch(1, 3);
    grid->addWidget(frame, 1, 0);
    grid->setRowStretch(0, 2);
    grid->setRowStretch(1, 4);
    connect(this, &KXUploadOrderToPicVaultsUploadDoneWidget::descriptionUpdated, label, &QLabel::setText);
}

QString KXUploadOrderToPicVaultsUploadDoneWidget::description() const
{
    const KXPicVaultDatabase* database = KXPicVaultDatabase::instance();
    const QString confirm = !database->accountData().isValid() && database->isLoggedIn()
                                ? tr("<br><br>Um Ihre Registrierung abzuschließen, bestätigen Sie bitte Ihre "
                                     "E-Mail-Adresse, in der an Sie gesendeten Willkommens-E-Mail.<br><br>")
                                : QString();
    return tr("<center><b>Vielen Dank.</b><br><br>Ihre Projektdaten inklusive Fotos werden nun in Ihr BRIX "
              "picVaults-Konto übertragen.<br>Je nach Größe Ihres Projekts, kann es einige Minuten dauern, bis Sie "
              "Ihr Projekt online ansehen können.%1<br>Sie können dieses Fenster jetzt schließen.</center>")
        .arg(confirm);
}

void KXUploadOrderToPicVaultsUploadDoneWidget::update()
{
    emit descriptionUpdated(description());
}
