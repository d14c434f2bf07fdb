#include "KXPreviewPrinter.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"
#include "KXPrompt.h"
#include "KXRequest.h"
#include "KXScene.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

KXPreviewPrinter::KXPreviewPrinter(QWidget* parent) : QObject(parent), myParent(parent) {}

bool KXPreviewPrinter::print(KXScene* scene)
{
    if (!scene)
        return false;
    QPrinter printer;
    QPrintDialog dialog(&printer, myParent);
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    prompt.title = tr("Drucken");
    prompt.dialog = &dialog;
    const KXPromptAnswer answer = KXRequest::ask(prompt, [&dialog] {
        return dialog.exec() == QDialog::Accepted ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
    });
    if (!answer.accepted)
        return false;
    QPainter painter(&printer);
    if (!painter.isActive())
        return false;
    for (const KXPage* page : scene->pages()) {
        for (const KXAreaAbstract* area : page->areas())
            painter.drawRect(area->rect());
    }
    return true;
}
