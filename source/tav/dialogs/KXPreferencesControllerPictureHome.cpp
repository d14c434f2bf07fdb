/*
 * Asks for the pictures home folder through KXRequest, stores the answer and then signals that the
 * photo sources need reloading. The folder dialog opens at the current folder.
 */
#include "KXPreferencesControllerPictureHome.h"

#include "KXFotoSettings.h"
#include "KXRequest.h"

#include <QFileDialog>

bool KXPreferencesControllerPictureHome::exec(int, bool)
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    prompt.title = tr("Wo liegen Ihre Fotos?");
    prompt.objectName = QStringLiteral("PictureHomeDialog");
    QString chosen;
    const KXPromptAnswer answer = KXRequest::ask(prompt, [&] {
        chosen = QFileDialog::getExistingDirectory(nullptr, tr("Wo liegen Ihre Fotos?"),
                                                   KXFotoSettings::instance()->picturesHome());
        // Qt returns an empty path when the folder dialog is cancelled, so emptiness is translated
        // into a cancelled answer.
        return chosen.isEmpty() ? KXPromptAnswer::cancelled() : KXPromptAnswer::entered(chosen);
    });
    if (!answer.accepted || answer.text.isEmpty())
        return false;
    KXFotoSettings::instance()->setPicturesHome(answer.text);
    emit reloadFotoSourceControllers();
    return true;
}
