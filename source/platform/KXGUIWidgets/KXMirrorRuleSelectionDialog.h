#pragma once

#include "KXMirrorRule.h"

#include <QDialog>

class QRadioButton;

// Asks which mirrorings a new layout allows (master mode). run() shows it
// through the prompt routing (KXRequest::execDialog, object name
// "KXMirrorRuleSelectionDialog"), so an answerer can choose with
// setMirrorRule on the dialog it is handed; the rule is the one chosen
// whatever the answer, and run() tells whether the user went on.
class KXMirrorRuleSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    KXMirrorRuleSelectionDialog(QWidget* parent, const KXMirrorRule& currentRule);
    KXMirrorRule mirrorRule() const;
    void setMirrorRule(const KXMirrorRule& rule);
    bool run();

private:
    QRadioButton* myNone;
    QRadioButton* myVertical;
    QRadioButton* myHorizontal;
};
