#pragma once

#include "KXMacroModifyArea.h"

#include <QCoreApplication>

class KXAreaLocrMapAbstract;

// Edits a legacy map: normally it offers the conversion into a tile map;
// in master mode it lets the user choose a new section and takes care of
// the pins the new section would lose.
class KXMacroEditContentLocrMap : public KXMacroModifyArea
{
    Q_DECLARE_TR_FUNCTIONS(KXMacroEditContentLocrMap)

public:
    explicit KXMacroEditContentLocrMap(KXAreaAbstract* area);
    ~KXMacroEditContentLocrMap() override;

    bool editLocrMap(KXAreaLocrMapAbstract* map);
    // The answer to the conversion question.
    bool convertMap(KXAreaLocrMapAbstract* map);
    bool showLocrMapDialog(KXAreaLocrMapAbstract* map);

protected:
    bool doCoreAction() override;
};
