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
    prompt.title = tr("Drucken");
    if (!KXRequest::execDialog(&dialog, prompt))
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
