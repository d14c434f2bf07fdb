#include "KXRequestDiskAccess.h"

#include <QFileDialog>

QString KXRequestDiskAccess::getOpenFileName(int mode, const QString& proposedName, const QString& caption,
                                             const QString& filter)
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    prompt.title = caption;
    prompt.text = proposedName;
    prompt.objectName = QStringLiteral("getOpenFileName:%1").arg(mode);
    QString chosen;
    const KXPromptAnswer answer = ask(prompt, [&] {
        chosen = QFileDialog::getOpenFileName(nullptr, caption, proposedName,
                                              filter.isEmpty() ? tr("Projekte (*.vbk *.pbf *.vbc *.vbg *.xvbk)") : filter);
        return chosen.isEmpty() ? KXPromptAnswer::cancelled() : KXPromptAnswer::acceptedDialog();
    });
    // An answerer gives the chosen path as the answer's text.
    if (!answer.text.isNull())
        return answer.text;
    return answer.accepted ? chosen : QString();
}

void KXRequestDiskAccess::warnFotoVBK()
{
    warning(attentionString(), tr("Diese Datei enthält eine Fotoauswahl und kein Fotoprodukt. Sie kann nicht als "
                                  "Projekt geöffnet werden."));
}

QString KXRequestDiskAccess::getSaveFileName(int mode, const QString& filter, const QString& caption,
                                             const QString& proposed)
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    prompt.title = caption;
    prompt.text = proposed;
    prompt.objectName = QStringLiteral("getSaveFileName:%1").arg(mode);
    QString chosen;
    const KXPromptAnswer answer = ask(prompt, [&] {
        chosen = QFileDialog::getSaveFileName(nullptr, caption, proposed, filter);
        return chosen.isEmpty() ? KXPromptAnswer::cancelled() : KXPromptAnswer::acceptedDialog();
    });
    if (!answer.text.isNull())
        return answer.text;
    return answer.accepted ? chosen : QString();
}
