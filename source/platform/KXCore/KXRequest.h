#pragma once

#include "KXPrompt.h"

#include <QObject>

class QDialog;
class QMenu;
class QPoint;

#include <functional>

// Base of the prompt catalogues. Every box, question and modal dialog of
// the program goes through ask(): it is recorded, and answered by
//  1. the next queued answer, else
//  2. the installed answerer, else
//  3. the prompt's default when prompts are non-interactive, else
//  4. the real, modal German box.
// Tests queue answers or install an answerer, so nothing ever blocks.
class KXRequest : public QObject
{
    Q_OBJECT

public:
    using Answerer = std::function<KXPromptAnswer(const KXPrompt&)>;
    using RealPrompt = std::function<KXPromptAnswer()>;

    explicit KXRequest(QObject* parent = nullptr);

    void warning(const QString& title, const QString& text, const QString& details = QString(),
                 QWidget* parent = nullptr, const QString& objectName = QString());
    void information(const QString& title, const QString& text, const QString& details = QString());
    bool informationOC(const QString& title, const QString& text, const QString& details = QString(),
                       const QString& objectName = QString());
    bool yesNoQuestion(const QString& title, const QString& text, const QString& details = QString(),
                       bool yesIsDefault = true, const QString& objectName = QString());
    QMessageBox::StandardButton messageBox(const QString& title, const QString& text, const QString& details,
                                           QMessageBox::Icon icon, QMessageBox::StandardButton button0,
                                           QMessageBox::StandardButton button1, QMessageBox::StandardButton button2,
                                           QMessageBox::StandardButton defaultButton, QWidget* parent = nullptr,
                                           const QString& label0 = QString(), const QString& label1 = QString(),
                                           const QString& label2 = QString(), const QString& objectName = QString());
    // A plain Qt warning box with the given buttons.
    static QMessageBox::StandardButton plainWarning(const QString& title, const QString& text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton);

    static QString attentionString();
    static QString hintString();

    static KXPromptAnswer ask(const KXPrompt& prompt, const RealPrompt& showReal);
    // Shows the dialog as a recorded prompt of kind Dialog (title and object
    // name taken from the dialog where the prompt gives none); true when
    // it was accepted.
    static bool execDialog(QDialog* dialog, KXPrompt prompt = KXPrompt());
    // Shows a pop-up menu at the screen position and triggers the chosen
    // action; an answer names the action by its text. Answers whether one ran.
    static bool execMenu(QMenu* menu, const QPoint& screenPosition);

    // Test and automation seams.
    static void setAnswerer(Answerer answerer);
    static void queueAnswer(const KXPromptAnswer& answer);
    static void setNonInteractive(bool nonInteractive);
    static QList<KXPrompt> recordedPrompts();
    // What a non-interactive run answers: the default button; dialogs and
    // choices are declined.
    static KXPromptAnswer defaultAnswer(const KXPrompt& prompt);
    static void clearRecording();

private:
    static KXPromptAnswer showBox(const KXPrompt& prompt, QWidget* parent);
    static KXPrompt box(KXPrompt::Kind kind, const QString& title, const QString& text, const QString& details,
                        QMessageBox::Icon icon, const QList<QMessageBox::StandardButton>& buttons,
                        QMessageBox::StandardButton defaultButton, const QString& objectName);
};
