/*
 * Asks the user what to do when a marking or some photos lie outside the map section. The question
 * is put together as a KXPrompt, worded for the situation, and handed to KXRequest::ask() with a
 * function that shows it as a dialog of command buttons. The answer travels as a prompt value, one
 * above the choice code, and is turned back into a KXMapFittingChoice at the end.
 */
#include "KXMapFittingSituation.h"

#include "KXRequest.h"

#include <QCommandLinkButton>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Prompt values must be positive to count as chosen: choice code + 1.
int promptValue(int code)
{
    // The codes 0 to 3 become 1 to 4, so keeping the section, code 0, is not mistaken for no
    // choice; askTheUser() subtracts the 1 again.
    return code + 1;
}
}

KXMapFittingChoice KXMapFittingSituation::askTheUser() const
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::ExclusiveChoice;
    prompt.objectName = QStringLiteral("mapFittingSituation");
    prompt.options = 2;
    prompt.title = tr("Kartenausschnitt");
    if (mySituation == TrackOutside) {
        prompt.text = tr("Eine Markierung liegt nicht vollständig im Kartenausschnitt.");
        prompt.choices = {
            {tr("Kartenausschnitt beibehalten"), tr("Die Markierung wird nur teilweise gezeigt."),
             promptValue(KXMapFittingChoice::KeepSection), QStringLiteral("keepSection")},
            {tr("Kartenausschnitt vergrößern"), tr("Der bisherige Ausschnitt bleibt sichtbar und wird erweitert."),
             promptValue(KXMapFittingChoice::EnlargeSection), QStringLiteral("enlargeSection")},
            {tr("Kartenausschnitt anpassen"), tr("Der Ausschnitt wird an Markierungen und Routen angepasst."),
             promptValue(KXMapFittingChoice::FitSection), QStringLiteral("fitSection")},
        };
    } else {
        prompt.text = tr("Nicht alle Fotos liegen im Kartenausschnitt.");
        prompt.choices = {
            {tr("Kartenausschnitt beibehalten"), tr("Nur die Fotos im Kartenausschnitt werden markiert."),
             promptValue(KXMapFittingChoice::KeepSection), QStringLiteral("keepSection")},
            {tr("Kartenausschnitt vergrößern"),
             tr("Alle Fotos werden markiert; der bisherige Ausschnitt bleibt sichtbar und wird erweitert."),
             promptValue(KXMapFittingChoice::EnlargeSection), QStringLiteral("enlargeSection")},
            {tr("Kartenausschnitt anpassen"),
             tr("Alle Fotos werden markiert; der Ausschnitt wird an Markierungen und Routen angepasst."),
             promptValue(KXMapFittingChoice::FitSection), QStringLiteral("fitSection")},
        };
    }
    // Appended after the branches because cancelling reads the same in both situations.
    prompt.choices.append({tr("Abbrechen"), tr("Es wird nichts verändert."), promptValue(KXMapFittingChoice::Cancel),
                           QStringLiteral("cancelFitting")});

    // The function captures prompt by reference, so it is usable only while this call runs.
    const KXPromptAnswer answer = KXRequest::ask(prompt, [&prompt] {
        QDialog dialog;
        dialog.setObjectName(prompt.objectName);
        dialog.setWindowTitle(prompt.title);
        auto* layout = new QVBoxLayout(&dialog);
        auto* text = new QLabel(prompt.text, &dialog);
        text->setWordWrap(true);
        layout->addWidget(text);
        int chosen = 0;
        for (const KXPromptChoice& choice : prompt.choices) {
            auto* button = new QCommandLinkButton(choice.label, choice.description, &dialog);
            button->setObjectName(choice.objectName);
            // The value is copied into the handler, while chosen is a reference to the local
            // variable above, which lives until exec() has returned.
            QObject::connect(button, &QCommandLinkButton::clicked, &dialog, [&dialog, &chosen, value = choice.value] {
                chosen = value;
                dialog.accept();
            });
            layout->addWidget(button);
        }
        // Closing the dialog without pressing a button rejects it and counts as cancelled.
        return dialog.exec() == QDialog::Accepted ? KXPromptAnswer::chose(chosen) : KXPromptAnswer::cancelled();
    });
    // A value outside 1 to 4 becomes Cancel, so an unexpected answer is never taken for a wish to
    // change the section. An answer of 2 passes and gives code 1, EnlargeSection.
    if (answer.value < promptValue(KXMapFittingChoice::KeepSection) || answer.value > promptValue(KXMapFittingChoice::Cancel))
        return KXMapFittingChoice(KXMapFittingChoice::Cancel);
    return KXMapFittingChoice(answer.value - 1);
}
