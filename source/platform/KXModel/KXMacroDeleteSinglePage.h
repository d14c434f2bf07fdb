#pragma once

#include "KXMacroModel.h"

#include <QPointer>

class KXPage;

// Takes the content of one inner page off as one undo step. With move-up
// the following inner pages each take the content of the next one, so
// the gap closes and the last inner page ends empty; without, the page
// just stays empty. The pages themselves stay: the book keeps its size.
class KXMacroDeleteSinglePage : public KXMacroModel
{
public:
    KXMacroDeleteSinglePage(KXPage* page, bool moveUpFollowingPages);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXPage> myPage;
    bool myMoveUp;
};
