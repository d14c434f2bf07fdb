#pragma once

#include "KXAreaDecoration.h"
#include "KXSingleton.h"

#include <QCoreApplication>

class QDialog;
class QPushButton;

// Builds the editor's dialogs and their standard buttons.
class KXPhotoFunDialogFactory : public KXSingleton<KXPhotoFunDialogFactory>
{
    Q_DECLARE_TR_FUNCTIONS(KXPhotoFunDialogFactory)
    friend class KXSingleton<KXPhotoFunDialogFactory>;

public:
    // "OK", accepting the dialog.
    static QPushButton* createAcceptDialogButton(QDialog* dialog, bool isDefault);
    // "Abbrechen", rejecting the dialog.
    static QPushButton* createRejectDialogButton(QDialog* dialog, bool isDefault);

    // The question how the editor is left: into the cart and saved (1),
    // saved (2) or given up (3). True when the user chose one.
    bool leaveEditorDialog(bool& putIntoCart, bool& save) const;
    // The same on the way to the cart: into it and saved (1) or only into it (2).
    bool leaveEditorDialogToCart(bool& putIntoCart, bool& save) const;
    // The preferences' decoration of new photo areas.
    void setDefaultAreaDecoration(const KXAreaDecoration& decoration) { myDefaultAreaDecoration = decoration; }
    KXAreaDecoration defaultAreaDecoration() const { return myDefaultAreaDecoration; }

private:
    KXPhotoFunDialogFactory();

    KXAreaDecoration myDefaultAreaDecoration;
};
