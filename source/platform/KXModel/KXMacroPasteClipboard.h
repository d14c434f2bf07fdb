#pragma once

#include "KXAreaAbstractList.h"
#include "KXMacroModel.h"

#include <QDomElement>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QPointer>

class KXPage;
class KXScene;

// Pastes the areas of a clipboard template onto a double page, moved by an
// offset, as one undo step.
class KXMacroPasteClipboard : public KXMacroModel
{
public:
    KXMacroPasteClipboard(KXScene* scene, KXPage* page, const QString& templateXml, const QPointF& offset);
    // Which area definitions go to which page: the areas of the template's
    // first page to the target page, the others to the pages after it on
    // the double page (to the target page when there is none).
    QList<QPair<KXPage*, QList<QDomElement>>> calculateTemplate2PageMapping() const;
    KXAreaAbstractList pastedAreas() const { return myPasted; }

protected:
    bool doCoreAction() override;

private:
    QPointer<KXScene> myScene;
    QPointer<KXPage> myPage;
    QString myXml;
    QPointF myOffset;
    KXAreaAbstractList myPasted;
};
