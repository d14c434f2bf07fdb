/*
 * Wraps a single scope choice, which holds the whole selection: the dialog keeps no copy, and its
 * getters and setter pass straight through to it. Each change of the choice runs
 * updateExitStatus() again, so the buttons can follow.
 */
#include "KXSelectCalendariumTargetsDialog.h"

#include "KXAreaScopeChoice.h"
#include "KXAreaType.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

KXSelectCalendariumTargetsDialog::KXSelectCalendariumTargetsDialog(QWidget* parent, KXScene* scene)
    : KXSelectTargetsBoxAbstract(parent)
{
    setObjectName(QStringLiteral("selectCalendariumTargetsDialog"));
    setWindowTitle(tr("Auf weitere Kalendarien anwenden"));
    auto* layout = new QVBoxLayout(this);
    const KXAreaScopeChoice::Texts texts{tr("Alle Kalendarien dieser Seite"), tr("Alle Kalendarien des Kalenders"),
                                         tr("1 Kalendarium"), tr("%1 Kalendarien")};
    // Copying within one page is rare: the whole calendar is the usual target.
    myScope = new KXAreaScopeChoice(scene, KXAreaTypeCalendarium, texts, true, this);
    connect(myScope, &KXAreaScopeChoice::changed, this, &KXSelectTargetsBoxAbstract::updateExitStatus);
    layout->addWidget(myScope);
    layout->addWidget(createButtonBox());
    // Runs once by hand, since the signal reports only later changes. It comes last because
    // hasSomeSelection() reads myScope through targetAreas().
    updateExitStatus();
}

KXAreaAbstractList KXSelectCalendariumTargetsDialog::targetAreas() const
{
    return myScope->targetAreas();
}

bool KXSelectCalendariumTargetsDialog::wholeProduct() const
{
    return myScope->wholeProduct();
}

void KXSelectCalendariumTargetsDialog::setWholeProduct(bool whole)
{
    myScope->setWholeProduct(whole);
}
