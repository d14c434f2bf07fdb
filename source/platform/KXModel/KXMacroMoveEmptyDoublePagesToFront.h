#pragma once

#include "KXMacroModel.h"

#include <QPointer>

class KXScene;

// Inserts empty double pages at a double page as one undo step: the
// empty inner double pages after it move to its place, in their order, and
// it and the filled ones follow them. Without an empty one behind it, a
// product with room first grows by one page chunk.
class KXMacroMoveEmptyDoublePagesToFront : public KXMacroModel
{
public:
    explicit KXMacroMoveEmptyDoublePagesToFront(KXScene* scene);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXScene> myScene;
};
