#include "KXPhotoFunDialogFactory.h"

#include <QDialog>
#include <QPushButton>
#include <QVariant>

namespace {
QPushButton* dialogButton(QDialog* dialog, const QString& text, const QString& objectName, bool isDefault)
{
    auto* button = new QPushButton(text, dialog);
    button->setObjectName(objectName);
    button->setProperty("cssstyle", QStringLiteral("DialogButtons"));
    button->setDefault(isDefault);
    return button;
}
}

QPushButton* KXPhotoFunDialogFactory::createAcceptDialogButton(QDialog* dialog, bool isDefault)
{
    QPushButton* button = dialogButton(dialog, tr("OK", "PUSHBUTTON"), QStringLiteral("OKButton"), isDefault);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

QPushButton* KXPhotoFunDialogFactory::createRejectDialogButton(QDialog* dialog, bool isDefault)
{
    QPushButton* button = dialogButton(dialog, tr("Abbrechen", "PUSHBUTTON"), QStringLiteral("AbortButton"), isDefault);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
    return button;
}
