#pragma once

#include "KXRequest.h"

#include <QList>
#include <QString>

// Helpers for tests that answer prompts.
namespace KXPromptScript {

// The answer that picks the choice with this label.
inline KXPromptAnswer choose(const KXPrompt& prompt, const QString& label, bool remember = false)
{
    for (const KXPromptChoice& choice : prompt.choices) {
        if (choice.label == label)
            return KXPromptAnswer::chose(choice.value, remember);
    }
    return KXPromptAnswer::cancelled();
}

// Installs an answerer that picks the labelled choice (or presses the
// button with that label, or the given standard button).
inline void answerWithChoice(const QString& label, bool remember = false)
{
    KXRequest::setAnswerer([label, remember](const KXPrompt& prompt) { return choose(prompt, label, remember); });
}

// The recorded prompts of one kind (the object name of their dialog).
inline QList<KXPrompt> promptsNamed(const QString& objectName)
{
    QList<KXPrompt> result;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts()) {
        if (prompt.objectName == objectName)
            result << prompt;
    }
    return result;
}

inline void reset()
{
    KXRequest::setAnswerer(nullptr);
    KXRequest::clearRecording();
}

}
