/*
 * Builds the OK and cancel buttons for dialogs and asks the user how to leave the editor. Both
 * leave questions pass a list of possibilities to one helper, which shows the dialog and returns
 * the number of the choice, or 0 when it was closed. Each question then translates that number
 * into its own cart and save flags, so the same number can mean different things in the two. The
 * class also holds the default decoration for areas, first read from the settings.
 */
#include "KXPhotoFunDialogFactory.h"

#include "KXExclusiveChoiceDialog.h"
#include "KXModelBaseSettings.h"
#include "KXSquish.h"

#include <QDialog>
#include <QPushButton>
#include <QVariant>

namespace {
QPushButton* dialogButton(QDialog* dialog, const QString& text, const QString& objectName, bool isDefault)
{
    // The dialog is the button's parent and deletes it; the caller still has to place it in a
    // layout.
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

namespace {
// A possibility of the leave dialog: value, title, description, object name.
struct LeavePossibility
{
    // Must not be 0, which execLeaveEditorDialog returns for a closed dialog.
    int value;
    QString title;
    QString description;
    QString objectName;
};

// The title is padded with blanks to the length of its description, so
// that the dialog's buttons line up.
QString padded(const QString& title, const QString& description)
{
    // leftJustified only lengthens: a title already longer than its description comes back uncut.
    return title.leftJustified(description.length(), QLatin1Char(' '));
}

LeavePossibility putIntoCartAndSave()
{
    return {1, KXPhotoFunDialogFactory::tr("In den Warenkorb legen und speichern", "CMDLNKTITLE"),
            KXPhotoFunDialogFactory::tr("Ihr gestaltetes Produkt wird in den Warenkorb gelegt und gespeichert."),
            QStringLiteral("putIntoCartAndSaveButton")};
}

// The chosen value of the leave dialog with the possibilities; 0 when it was closed.
int execLeaveEditorDialog(const QList<LeavePossibility>& possibilities)
{
    auto* dialog = new KXExclusiveChoiceDialog(
        KXPhotoFunDialogFactory::tr("Editor verlassen"),
        KXPhotoFunDialogFactory::tr("Gestaltung des Produktes abschließen."),
        KXPhotoFunDialogFactory::tr("Klicken Sie auf die gewünschte Vorgehensweise."), 6, QString(), QPixmap(), nullptr);
    KXSquish::setObjectName(dialog, QStringLiteral("leaveEditorDialog"));
    for (const LeavePossibility& possibility : possibilities)
        dialog->addChoice(possibility.title, possibility.description, possibility.value, possibility.objectName);
    // The result is fetched before the dialog is deleted. Shown without a parent, the dialog has
    // no other owner, so the delete is needed here.
    const KXExclusiveChoiceDialogResult result = dialog->execChoice();
    delete dialog;
    return result.isChoosen() ? result.value() : 0;
}
}

KXPhotoFunDialogFactory::KXPhotoFunDialogFactory()
    : myDefaultAreaDecoration(KXModelBaseSettings::instance()->defaultAreaDecoration())
{
}

bool KXPhotoFunDialogFactory::leaveEditorDialog(bool& putIntoCart, bool& save) const
{
    const QString saveDescription =
        tr("Gespeicherte Produkte können Sie über die Schaltfläche \"Datei\" wieder laden.");
    const int chosen = execLeaveEditorDialog(
        {putIntoCartAndSave(),
         {2, padded(tr("Speichern"), saveDescription), saveDescription, QStringLiteral("saveButton")},
         {3, tr("Nicht speichern", "CMDLNKTITLE"), tr("Hiermit gehen alle Änderungen verloren."),
          QStringLiteral("dontSaveButton")}});
    // 1 sets both flags, 2 only save, and 3 neither, yet 3 still returns true because the user
    // wants to leave. A closed dialog gives 0: both flags false and the result false, so the
    // caller has to look at the result before the flags.
    putIntoCart = chosen == 1;
    save = chosen != 0 && chosen != 3;
    return chosen != 0;
}

bool KXPhotoFunDialogFactory::leaveEditorDialogToCart(bool& putIntoCart, bool& save) const
{
    const QString cartOnlyDescription =
        tr("Ihr Produkt wird nur in den Warenkorb gelegt und nicht vorher gespeichert.");
    const int chosen = execLeaveEditorDialog({putIntoCartAndSave(),
                                              {2, padded(tr("Nur in den Warenkorb legen"), cartOnlyDescription),
                                               cartOnlyDescription, QStringLiteral("putIntoCartAndDontSaveButton")}});
    // Both choices here lead to the cart, and only 1 saves as well. 2 therefore means the cart
    // without saving, whereas in leaveEditorDialog it means saving without the cart.
    putIntoCart = chosen != 0;
    save = chosen == 1;
    return chosen != 0;
}
