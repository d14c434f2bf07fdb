#include "KXSelectCalendariumTargetsDialog.h"

#include "KXAreaType.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
KXAreaAbstractList calendariumsOf(const QList<KXPage*>& pages)
{
    KXAreaAbstractList result;
    for (KXPage* page : pages)
        result += page->findSomeAreas(KXAreaTypeCalendarium);
    return result;
}
}

KXSelectCalendariumTargetsDialog::KXSelectCalendariumTargetsDialog(QWidget* parent, KXScene* scene)
    : KXSelectTargetsBoxAbstract(parent), myScene(scene),
      myDoublePage(new QRadioButton(tr("Alle Kalendarien dieser Seite"), this)),
      myProduct(new QRadioButton(tr("Alle Kalendarien des Kalenders"), this)), myCount(new QLabel(this))
{
    setObjectName(QStringLiteral("selectCalendariumTargetsDialog"));
    setWindowTitle(tr("Auf weitere Kalendarien anwenden"));
    auto* layout = new QVBoxLayout(this);
    auto* targets = new QGroupBox(tr("Wohin?"), this);
    auto* column = new QVBoxLayout(targets);
    column->addWidget(myDoublePage);
    column->addWidget(myProduct);
    myCount->setObjectName(QStringLiteral("targetCount"));
    column->addWidget(myCount);
    layout->addWidget(targets);
    // Copying within one page is rare: the whole calendar is the usual target.
    myProduct->setChecked(true);
    for (QRadioButton* button : {myDoublePage, myProduct}) {
        connect(button, &QRadioButton::toggled, this, [this] {
            updateCount();
            updateExitStatus();
        });
    }
    layout->addWidget(createButtonBox());
    updateCount();
    updateExitStatus();
}

KXAreaAbstractList KXSelectCalendariumTargetsDialog::targetAreas() const
{
    if (!myScene)
        return KXAreaAbstractList();
    if (myProduct->isChecked() && myScene->model())
        return calendariumsOf(myScene->model()->pages());
    return calendariumsOf(myScene->pages());
}

bool KXSelectCalendariumTargetsDialog::wholeProduct() const
{
    return myProduct->isChecked();
}

void KXSelectCalendariumTargetsDialog::setWholeProduct(bool whole)
{
    (whole ? myProduct : myDoublePage)->setChecked(true);
}

void KXSelectCalendariumTargetsDialog::updateCount()
{
    const int count = targetAreas().size();
    myCount->setText(count == 1 ? tr("1 Kalendarium") : tr("%1 Kalendarien").arg(count));
}
