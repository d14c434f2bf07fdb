#pragma once

#include <QDialog>

class KXOkCancelButtonBox;
class QDialogButtonBox;
class QPushButton;

// Base of the dialogs in which the user chooses where something goes: the
// OK button is enabled only while the subclass has some usable selection.
class KXSelectTargetsBoxAbstract : public QDialog
{
    Q_OBJECT

public:
    explicit KXSelectTargetsBoxAbstract(QWidget* parent = nullptr);
    virtual bool hasSomeSelection() const = 0;
    // The OK button; null before the button box exists.
    QPushButton* okButton() const;

protected:
    // "OK" and "Abbrechen", accepting and rejecting the dialog; the caller
    // puts the box into its layout.
    QDialogButtonBox* createButtonBox();

public slots:
    void updateExitStatus();

private:
    KXOkCancelButtonBox* myButtons = nullptr;
};
