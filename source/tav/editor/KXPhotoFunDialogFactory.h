#pragma once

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

private:
    KXPhotoFunDialogFactory() = default;
};
