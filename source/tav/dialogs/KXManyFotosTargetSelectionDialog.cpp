#include "KXManyFotosTargetSelectionDialog.h"

#include "KXPage.h"
#include "KXRequest.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

KXManyFotosTargetSelectionDialog::KXManyFotosTargetSelectionDialog(QWidget* parent, KXPage* page, int countNewFotos)
    : QDialog(parent), myPage(page), myCountNewFotos(countNewFotos), myInfoLabel(new QLabel())
{
    setWindowTitle(tr("%1 Fotos verteilen").arg(countNewFotos));
    setObjectName(QStringLiteral("ManyFotosTargetSelectionDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* labelWidget = new QWidget(this);
    auto* labelLayout = new QHBoxLayout(labelWidget);
    labelLayout->setContentsMargins(20, 20, 20, 20);
    labelLayout->addWidget(myInfoLabel);
    layout->addWidget(labelWidget);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int KXManyFotosTargetSelectionDialog::execDialog()
{
    return KXRequest::execDialog(this) ? QDialog::Accepted : QDialog::Rejected;
}
