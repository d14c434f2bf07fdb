#pragma once

#include "KXAreaAbstractList.h"
#include "KXAreaDecorationPart.h"
#include "KXSelectTargetsBoxAbstract.h"

class KXAreaTypeTargetChoice;
class KXModel;
class KXPageTargetChoice;
class KXScene;

// Asks to which pages, and to which kinds of areas on them, a part of a
// decoration is copied. OK waits for a page and a kind.
class KXSelectDecorationTargetsDialog : public KXSelectTargetsBoxAbstract
{
    Q_OBJECT

public:
    KXSelectDecorationTargetsDialog(QWidget* parent, const KXAreaDecorationPart& part, KXScene* scene);

    bool hasSomeSelection() const override;
    // The areas of the checked kinds on the chosen pages.
    KXAreaAbstractList effectiveAreas() const;
    KXPageTargetChoice* pageChoice() const { return myPageChoice; }
    KXAreaTypeTargetChoice* areaTypeChoice() const { return myAreaTypeChoice; }
    // Writes the choice as one usage line.
    void logStatus() const;

protected slots:
    void updateTargetAreaTypes();
    void updateTargetAreaChoice();

private:
    void createPageTargetChoice(KXScene* scene);
    void createAreaTargetChoice(KXModel* model, const KXAreaDecorationPart& part);

    KXPageTargetChoice* myPageChoice = nullptr;
    KXAreaTypeTargetChoice* myAreaTypeChoice = nullptr;
};
