/*
 * Joins a choice of pages with a choice of area kinds and derives the target areas from both. A
 * change of the pages runs through updateTargetAreaTypes(), which adapts the kinds, the exit
 * status and the log; a change of the kinds touches the exit status alone. The page choice is
 * built first, so the slot has to cope with missing kinds until the constructor has finished both.
 */
#include "KXSelectDecorationTargetsDialog.h"

#include "KXAreaTypeTargetChoice.h"
#include "KXLogger.h"
#include "KXPageTargetChoice.h"
#include "KXScene.h"
#include "KXSquish.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace {
// The page choice offers the inner pages.
const int INNER_PAGES = 2;
}

KXSelectDecorationTargetsDialog::KXSelectDecorationTargetsDialog(QWidget* parent, const KXAreaDecorationPart& part,
                                                                 KXScene* scene)
    : KXSelectTargetsBoxAbstract(parent)
{
    KXSquish::setObjectName(this, QStringLiteral("selectDecorationTargetsDialog"));
    setWindowTitle(tr("Auf weitere Objekte anwenden"));
    auto* layout = new QVBoxLayout(this);
    createPageTargetChoice(scene);
    layout->addWidget(myPageChoice);
    createAreaTargetChoice(scene ? scene->model() : nullptr, part);
    layout->addWidget(myAreaTypeChoice);
    layout->addWidget(createButtonBox());
    // Signals sent while the page choice was being built were skipped, so the kinds are matched to
    // the pages here for the first time.
    updateTargetAreaTypes();
    updateExitStatus();
}

void KXSelectDecorationTargetsDialog::createPageTargetChoice(KXScene* scene)
{
    myPageChoice = KXPageTargetChoice::create(scene, INNER_PAGES, this);
    myPageChoice->prepare();
    connect(myPageChoice, &KXPageTargetChoice::selectionChanged, this,
            &KXSelectDecorationTargetsDialog::updateTargetAreaTypes);
}

void KXSelectDecorationTargetsDialog::createAreaTargetChoice(KXModel* model, const KXAreaDecorationPart& part)
{
    myAreaTypeChoice = new KXAreaTypeTargetChoice(model, part, this);
    connect(myAreaTypeChoice, &KXAreaTypeTargetChoice::choiceChanged, this,
            &KXSelectTargetsBoxAbstract::updateExitStatus);
}

bool KXSelectDecorationTargetsDialog::hasSomeSelection() const
{
    // False as long as one of the two choices is not built yet.
    return myPageChoice && myAreaTypeChoice && myPageChoice->isAnyPageSelected() &&
           myAreaTypeChoice->isAnythingChecked();
}

KXAreaAbstractList KXSelectDecorationTargetsDialog::effectiveAreas() const
{
    // The checked kinds give the candidates, and the page choice then drops those on other pages.
    // Both choices have to exist.
    return myPageChoice->filter(myAreaTypeChoice->targetAreas());
}

void KXSelectDecorationTargetsDialog::updateTargetAreaTypes()
{
    // Built one after the other: the page choice announces its first
    // state before the kinds exist.
    if (!myAreaTypeChoice)
        return;
    // The kinds come first, so that the exit status and the log line describe them as they stand
    // for the new pages.
    myAreaTypeChoice->checkEnabledStatus(myPageChoice);
    updateExitStatus();
    logStatus();
}

void KXSelectDecorationTargetsDialog::updateTargetAreaChoice()
{
    myAreaTypeChoice->checkEnabledStatus(myPageChoice);
}

void KXSelectDecorationTargetsDialog::logStatus() const
{
    QStringList entries{QStringLiteral("DLG:KXSelectDecorationTargetsDialog:STATUS")};
    entries << myPageChoice->logStatus() << myAreaTypeChoice->logStatus();
    KXLogger::instance()->legacyLog(entries.join(QLatin1Char(' ')));
}
