#pragma once

#include "KXDialogConfig.h"

#include <QDialog>

class KXDialogHeadline;
class QDialogButtonBox;
class QLabel;

// A modal dialog of the program: an optional headline (a text, or a bar
// built from the headline's items), a main area that
// the caller fills, and the configured buttons. execDialog() shows it
// through the program's prompts (KXRequest::execDialog), so tests answer
// it without a window.
class KXDialog : public QDialog
{
    Q_OBJECT

public:
    KXDialog(const KXDialogConfig& config, QWidget* parent = nullptr, const QString& name = QString());

    QWidget* mainArea() const { return myMainArea; }
    // The bar built from the headline's items; null for a text headline or none.
    KXDialogHeadline* headlineBar() const { return myHeadlineBar; }
    KXDialogConfig config() const { return myConfig; }
    QDialogButtonBox* buttonBox() const { return myButtons; }
    void renameOkButton(const QString& text) { renameButton(QDialogButtonBox::Ok, text); }
    void renameButton(QDialogButtonBox::StandardButton button, const QString& text);
    // True when it was accepted.
    bool execDialog();
    // A rich text beside the buttons (a hint with links); empty hides it.
    void setButtonRowText(const QString& text);
    QLabel* buttonRowLabel() const { return myButtonRowText; }

signals:
    // A link of the button row's text was clicked.
    void linkActivated(const QString& link);

protected:
    // The pressed button; Ok accepts, Cancel rejects.
    virtual void buttonClicked(int theButton);

private:
    KXDialogConfig myConfig;
    QLabel* myHeadline = nullptr;
    KXDialogHeadline* myHeadlineBar = nullptr;
    QWidget* myMainArea = nullptr;
    QDialogButtonBox* myButtons = nullptr;
    QLabel* myButtonRowText = nullptr;
};
