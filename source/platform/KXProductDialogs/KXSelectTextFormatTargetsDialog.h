#pragma once

#include "KXAreaAbstractList.h"
#include "KXSelectTargetsBoxAbstract.h"
#include "KXTextFormat.h"
#include "KXTextFormatMask.h"

#include <QList>
#include <QPair>

class KXAreaScopeChoice;
class KXScene;
class QCheckBox;

// Asks which parts of a text format go to which other text areas: those of
// the double page or those of the whole product. The OK button waits for a
// part and for a text area to give it to. Callers show it through the
// program's prompts (KXRequest::execDialog), so tests can answer it.
class KXSelectTextFormatTargetsDialog : public KXSelectTargetsBoxAbstract
{
    Q_OBJECT

public:
    KXSelectTextFormatTargetsDialog(QWidget* parent, KXScene* scene, const KXTextFormat& format);

    bool hasSomeSelection() const override;

    // The parts of the format that were chosen.
    KXTextFormatMask formatChanges() const;
    void setFormatChanges(KXTextFormatMask mask);
    // The text areas the format goes to.
    KXAreaAbstractList targetAreas() const;
    bool wholeProduct() const;
    void setWholeProduct(bool whole);
    KXTextFormat format() const { return myFormat; }

private:
    KXTextFormat myFormat;
    QList<QPair<QCheckBox*, KXTextFormatMask>> myParts;
    KXAreaScopeChoice* myScope;
};
