#pragma once

#include "KXExclusiveChoiceDialogResult.h"
#include "KXPrompt.h"

#include <QDialog>
#include <QPixmap>

class QButtonGroup;
class QCheckBox;
class QVBoxLayout;

// A modal dialog offering labelled choices, each a large button with a
// description. Option bit 1 adds the remember check box; bit 2 marks the
// quit question, which is drawn like any other; bit 4 adds the button
// "Abbrechen" below the choices. Escape, the window's close button and
// that button cancel. Choice values must be positive; cancelling gives
// value 0.
class KXExclusiveChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    KXExclusiveChoiceDialog(const QString& title, const QString& text, const QString& extraText, int options,
                            const QString& rememberText, const QPixmap& image, QWidget* parent);

    void addChoice(const QString& label, const QString& description, int value,
                   const QString& objectName = QString());
    // Runs the dialog (or lets the prompt answerer answer it).
    KXExclusiveChoiceDialogResult execChoice();
    KXPrompt prompt() const { return myPrompt; }

private:
    KXPrompt myPrompt;
    QVBoxLayout* myChoicesLayout = nullptr;
    QCheckBox* myRemember = nullptr;
    int myChosenValue = 0;
};
