#pragma once

#include <QDialog>

// A dialog shown through the program's prompts, so that tests and
// scripted runs answer it instead of a person.
class KXPromptedDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KXPromptedDialog(QWidget* parent = nullptr) : QDialog(parent) {}

    // QDialog::Accepted when the dialog (or its answer) was accepted.
    int exec() override;

private:
    bool myShowing = false;
};
