#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// One choice of an exclusive-choice prompt.
struct KXPromptChoice
{
    QString label;
    QString description;
    int value = 0;
    QString objectName;
};

// Everything a prompt shows, as the answerer and the recording see it.
struct KXPrompt
{
    enum Kind { Warning, Information, InformationOC, YesNoQuestion, MessageBox, ExclusiveChoice, Dialog };

    Kind kind = Information;
    QString title;
    QString text;
    QString details;
    QString extraText;
    QString objectName;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QStringList buttonLabels;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QList<KXPromptChoice> choices;
    QString rememberText;
    int options = 0;
    // For Kind::Dialog: the dialog itself, so that an answerer can fill it in.
    QWidget* dialog = nullptr;
};

// The user's answer: the pressed button, or the chosen value of an
// exclusive choice (value <= 0 means cancelled) with its remember box, or
// whether a dialog was accepted.
struct KXPromptAnswer
{
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    int value = 0;
    bool remember = false;
    bool accepted = false;
    // A text the user entered or chose (a file name, for example).
    QString text;

    static KXPromptAnswer pressed(QMessageBox::StandardButton b) { KXPromptAnswer a; a.button = b; a.accepted = true; return a; }
    static KXPromptAnswer chose(int v, bool rememberIt = false) { KXPromptAnswer a; a.value = v; a.remember = rememberIt; a.accepted = v > 0; return a; }
    static KXPromptAnswer cancelled() { return KXPromptAnswer(); }
    static KXPromptAnswer acceptedDialog() { KXPromptAnswer a; a.accepted = true; a.button = QMessageBox::Ok; return a; }
    static KXPromptAnswer entered(const QString& t) { KXPromptAnswer a = acceptedDialog(); a.text = t.isNull() ? QString("") : t; return a; }
};
