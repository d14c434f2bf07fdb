/*
 * Turns questions to the user into KXPrompt records and sends them through ask(), which decides
 * who answers. The first source that applies wins: a queued answer, the set answerer, the default
 * answer in non-interactive mode, and last the real box or dialog. Functions such as warning() and
 * yesNoQuestion() fill in the prompt and hand ask() a callback that shows it, so nothing appears
 * on screen when another source answers. The routing state is shared by the whole process under
 * one mutex, which is released before an answerer or a real box runs.
 */
#include "KXRequest.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QMenu>

#include <QDialog>
#include <QPushButton>
#include <QMutex>
#include <QQueue>

namespace {
struct PromptRouting
{
    // Guards the fields below; prompts and their set-up may come from different threads.
    QMutex mutex;
    KXRequest::Answerer answerer;
    QQueue<KXPromptAnswer> queue;
    QList<KXPrompt> recorded;
    bool nonInteractive = false;
};

PromptRouting& routing()
{
    // TAV_PROMPTS=defaults answers every prompt with its default button:
    // for scripted runs of the whole program, which no one can click.
    static PromptRouting theRouting;
    // The initialiser of a static runs once, at the first call of routing(). The setters go
    // through routing() too, so the environment is read before setNonInteractive() writes and
    // cannot overwrite its value later.
    static const bool fromEnvironment = [] {
        theRouting.nonInteractive = qEnvironmentVariable("TAV_PROMPTS") == QLatin1String("defaults");
        return true;
    }();
    (void)fromEnvironment;
    return theRouting;
}
}

KXPromptAnswer KXRequest::defaultAnswer(const KXPrompt& prompt)
{
    KXPromptAnswer answer;
    // The named default comes first, then the first button listed, then Ok: a prompt with Yes and
    // No but no default is answered with Yes.
    answer.button = prompt.defaultButton != QMessageBox::NoButton
                        ? prompt.defaultButton
                        : (prompt.buttons.isEmpty() ? QMessageBox::Ok : prompt.buttons.first());
    // A choice or a dialog needs input that no default can supply, so it counts as cancelled;
    // execDialog() then returns false.
    answer.accepted = prompt.kind != KXPrompt::ExclusiveChoice && prompt.kind != KXPrompt::Dialog;
    return answer;
}

namespace {
// Prompts mostly have no parent window, so nothing hands the activation
// back when they close; without an active window the main window's
// shortcuts (Ctrl+Q, Ctrl+S, ...) would not reach it any more.
KXPromptAnswer showAndReactivate(const KXRequest::RealPrompt& showReal)
{
    // The window may be deleted while the prompt's event loop runs; the QPointer then becomes null
    // instead of dangling.
    const QPointer<QWidget> activeBefore = QApplication::activeWindow();
    const KXPromptAnswer answer = showReal();
    const QWidget* activeNow = QApplication::activeWindow();
    // Activation is given back only if no visible window holds it now, so a window opened or
    // chosen meanwhile keeps it.
    if (activeBefore && activeBefore->isVisible() && (!activeNow || !activeNow->isVisible()))
        activeBefore->activateWindow();
    return answer;
}
}

KXRequest::KXRequest(QObject* parent) : QObject(parent) {}

QString KXRequest::attentionString()
{
    return tr("Achtung");
}

QString KXRequest::hintString()
{
    return tr("Hinweis");
}

bool KXRequest::execDialog(QDialog* dialog, KXPrompt prompt)
{
    prompt.kind = KXPrompt::Dialog;
    if (prompt.title.isEmpty())
        prompt.title = dialog->windowTitle();
    if (prompt.objectName.isEmpty())
        prompt.objectName = dialog->objectName();
    // An answerer can fill in the dialog's fields through this pointer although exec() is never
    // called.
    prompt.dialog = dialog;
    return ask(prompt, [dialog] {
               return dialog->exec() == QDialog::Accepted ? KXPromptAnswer::acceptedDialog()
                                                          : KXPromptAnswer::cancelled();
           }).accepted;
}

bool KXRequest::execMenu(QMenu* menu, const QPoint& screenPosition)
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    prompt.title = menu->title();
    prompt.objectName = menu->objectName();
    // Set only when the real menu runs. It tells an action the menu has triggered itself from one
    // that is merely named by an answer and must still be triggered below.
    bool shown = false;
    const KXPromptAnswer answer = ask(prompt, [menu, screenPosition, &shown] {
        shown = true;
        QAction* chosen = menu->exec(screenPosition);
        return chosen ? KXPromptAnswer::entered(chosen->text()) : KXPromptAnswer::cancelled();
    });
    // A menu that was shown has triggered the chosen action itself.
    if (shown || !answer.accepted || answer.text.isEmpty())
        return shown && answer.accepted;
    // Sub-menus count too: an answer may name any action of the menu.
    QList<QMenu*> menus{menu};
    // Searches level by level, with sub-menus queued behind the current menu. The first enabled
    // action with exactly the answered text is triggered; a mnemonic counts, so "Copy" does not
    // match "&Copy". Entries that open a sub-menu are searched, not triggered.
    while (!menus.isEmpty()) {
        QMenu* current = menus.takeFirst();
        for (QAction* action : current->actions()) {
            if (action->menu())
                menus << action->menu();
            else if (action->text() == answer.text && action->isEnabled()) {
                action->trigger();
                return true;
            }
        }
    }
    return false;
}

KXPromptAnswer KXRequest::ask(const KXPrompt& prompt, const RealPrompt& showReal)
{
    // Copied under the lock and called after it is released: an answerer may itself call ask() or
    // queueAnswer(), and the mutex is not recursive, so holding it would deadlock.
    Answerer answerer;
    {
        PromptRouting& r = routing();
        QMutexLocker locker(&r.mutex);
        r.recorded.append(prompt);
        // Queued answers are used up in order, one for each prompt of whatever kind, and go before
        // the answerer.
        if (!r.queue.isEmpty())
            return r.queue.dequeue();
        answerer = r.answerer;
        if (!answerer && r.nonInteractive)
            return defaultAnswer(prompt);
    }
    if (answerer)
        return answerer(prompt);
    return showReal ? showAndReactivate(showReal) : defaultAnswer(prompt);
}

void KXRequest::setAnswerer(Answerer answerer)
{
    QMutexLocker locker(&routing().mutex);
    routing().answerer = std::move(answerer);
}

void KXRequest::queueAnswer(const KXPromptAnswer& answer)
{
    QMutexLocker locker(&routing().mutex);
    routing().queue.enqueue(answer);
}

void KXRequest::setNonInteractive(bool nonInteractive)
{
    QMutexLocker locker(&routing().mutex);
    routing().nonInteractive = nonInteractive;
}

QList<KXPrompt> KXRequest::recordedPrompts()
{
    QMutexLocker locker(&routing().mutex);
    return routing().recorded;
}

void KXRequest::clearRecording()
{
    // Unused queued answers go as well, so they cannot reach a later prompt. The answerer and the
    // non-interactive setting stay.
    QMutexLocker locker(&routing().mutex);
    routing().recorded.clear();
    routing().queue.clear();
}

KXPromptAnswer KXRequest::showBox(const KXPrompt& prompt, QWidget* parent)
{
    QMessageBox box(prompt.icon, prompt.title, prompt.text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::AutoText);
    if (!prompt.objectName.isEmpty())
        box.setObjectName(prompt.objectName);
    if (!prompt.details.isEmpty())
        box.setInformativeText(prompt.details);
    for (int i = 0; i < prompt.buttons.size(); ++i) {
        QAbstractButton* button = box.addButton(prompt.buttons.at(i));
        // Labels belong to buttons by position. The list may be shorter, and an empty label keeps
        // the button's standard text.
        if (button && i < prompt.buttonLabels.size() && !prompt.buttonLabels.at(i).isEmpty())
            button->setText(prompt.buttonLabels.at(i));
    }
    if (prompt.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(prompt.defaultButton);
    box.exec();
    // pressed() marks the answer as accepted even for No or Cancel, so callers must compare the
    // button.
    return KXPromptAnswer::pressed(box.standardButton(box.clickedButton()));
}

KXPrompt KXRequest::box(KXPrompt::Kind kind, const QString& title, const QString& text, const QString& details,
                        QMessageBox::Icon icon, const QList<QMessageBox::StandardButton>& buttons,
                        QMessageBox::StandardButton defaultButton, const QString& objectName)
{
    KXPrompt prompt;
    prompt.kind = kind;
    prompt.title = title;
    prompt.text = text;
    prompt.details = details;
    prompt.objectName = objectName;
    prompt.icon = icon;
    prompt.buttons = buttons;
    prompt.defaultButton = defaultButton;
    return prompt;
}

void KXRequest::warning(const QString& title, const QString& text, const QString& details, QWidget* parent,
                        const QString& objectName)
{
    const KXPrompt prompt = box(KXPrompt::Warning, title, text, details, QMessageBox::Warning, {QMessageBox::Ok},
                                QMessageBox::Ok, objectName);
    // Capturing by reference is sound because ask() runs the callback before it returns and does
    // not keep it.
    ask(prompt, [&] { return showBox(prompt, parent); });
}

void KXRequest::information(const QString& title, const QString& text, const QString& details)
{
    const KXPrompt prompt = box(KXPrompt::Information, title, text, details, QMessageBox::Information,
                                {QMessageBox::Ok}, QMessageBox::Ok, QString());
    ask(prompt, [&] { return showBox(prompt, nullptr); });
}

bool KXRequest::informationOC(const QString& title, const QString& text, const QString& details,
                              const QString& objectName)
{
    const KXPrompt prompt = box(KXPrompt::InformationOC, title, text, details, QMessageBox::Information,
                                {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Ok, objectName);
    return ask(prompt, [&] { return showBox(prompt, nullptr); }).button == QMessageBox::Ok;
}

bool KXRequest::yesNoQuestion(const QString& title, const QString& text, const QString& details,
                              bool yesIsDefault, const QString& objectName)
{
    KXPrompt prompt = box(KXPrompt::YesNoQuestion, title, text, details, QMessageBox::Question,
                          {QMessageBox::Yes, QMessageBox::No}, yesIsDefault ? QMessageBox::Yes : QMessageBox::No,
                          objectName);
    // Same order as the buttons given above, since showBox() matches them by index.
    prompt.buttonLabels = QStringList{tr("Ja"), tr("Nein")};
    return ask(prompt, [&] { return showBox(prompt, nullptr); }).button == QMessageBox::Yes;
}

QMessageBox::StandardButton KXRequest::messageBox(const QString& title, const QString& text, const QString& details,
                                                  QMessageBox::Icon icon, QMessageBox::StandardButton button0,
                                                  QMessageBox::StandardButton button1,
                                                  QMessageBox::StandardButton button2,
                                                  QMessageBox::StandardButton defaultButton, QWidget* parent,
                                                  const QString& label0, const QString& label1,
                                                  const QString& label2, const QString& objectName)
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::MessageBox;
    prompt.title = title;
    prompt.text = text;
    prompt.details = details;
    prompt.objectName = objectName;
    prompt.icon = icon;
    const QMessageBox::StandardButton buttons[] = {button0, button1, button2};
    const QString labels[] = {label0, label1, label2};
    for (int i = 0; i < 3; ++i) {
        // An unused slot drops its label too, which keeps both lists aligned: Ok, NoButton, Cancel
        // gives two buttons with label0 and label2.
        if (buttons[i] == QMessageBox::NoButton)
            continue;
        prompt.buttons << buttons[i];
        prompt.buttonLabels << labels[i];
    }
    prompt.defaultButton = defaultButton;
    return ask(prompt, [&] { return showBox(prompt, parent); }).button;
}

QMessageBox::StandardButton KXRequest::plainWarning(const QString& title, const QString& text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::Warning;
    prompt.title = title;
    prompt.text = text;
    prompt.icon = QMessageBox::Warning;
    // Only bits of real buttons become enum values: bits above the last
    // button lie outside the enumeration's range.
    for (uint bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        const auto button = static_cast<QMessageBox::StandardButton>(bit);
        // Buttons are listed by rising bit value, so without a default button the default answer
        // is the lowest one set.
        if (buttons.testFlag(button))
            prompt.buttons << button;
    }
    prompt.defaultButton = defaultButton;
    return ask(prompt, [&] {
               // The real box is built from the original flags; the prompt's button list serves
               // the recording and the other sources of answers.
               return KXPromptAnswer::pressed(QMessageBox::warning(nullptr, title, text, buttons, defaultButton));
           })
        .button;
}
