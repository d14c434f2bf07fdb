#pragma once

#include <QDialogButtonBox>

class QDialog;
class QPushButton;

// The "OK" and "Abbrechen" buttons of a dialog, accepting and rejecting it.
// The German texts are set here so that they do not depend on which Qt
// translations are installed.
class KXOkCancelButtonBox : public QDialogButtonBox
{
    Q_OBJECT

public:
    explicit KXOkCancelButtonBox(QDialog* dialog);

    QPushButton* okButton() const;
};
