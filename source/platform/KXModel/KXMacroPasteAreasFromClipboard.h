#pragma once

#include "KXAreaAbstractList.h"
#include "KXMacroModel.h"

#include <QList>
#include <QPair>
#include <QPointer>

class KXPage;

// Copies the contents of a clipboard template's areas into existing areas
// (pages whose layout is locked): each selected area takes the content of
// the next clipboard area of the same kind. Answers whether anything changed.
class KXMacroPasteAreasFromClipboard : public KXMacroModel
{
public:
    KXMacroPasteAreasFromClipboard(KXPage* page, const KXAreaAbstractList& areas, const QString& templateXml);
    ~KXMacroPasteAreasFromClipboard() override;
    // Whether executing would change any area.
    bool changesSomething() const { return !contents().isEmpty(); }

protected:
    bool doCoreAction() override;

private:
    // Each area that would change, with the clipboard area it takes its
    // content from.
    QList<QPair<KXAreaAbstract*, KXAreaAbstract*>> contents() const;

    QPointer<KXPage> myPage;
    KXAreaAbstractList myAreas;
    QString myXml;
    // The clipboard's areas, built once, belonging to no page.
    KXAreaAbstractList myClipboardAreas;
};
