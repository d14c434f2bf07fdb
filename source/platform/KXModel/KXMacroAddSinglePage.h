#pragma once

#include "KXMacroModel.h"

#include <QPointer>

class KXPage;

// Makes room for a new, empty inner page at the page as one undo step:
// the page and the inner pages after it each pass their content on to the
// next one. What the last inner page held is lost, so callers grow the
// product first when it holds something.
class KXMacroAddSinglePage : public KXMacroModel
{
public:
    explicit KXMacroAddSinglePage(KXPage* page);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXPage> myPage;
};
