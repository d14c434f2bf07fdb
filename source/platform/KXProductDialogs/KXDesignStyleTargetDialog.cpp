/*
 * Proposes target pages from what the model holds and gives the user's choice back as ranges. The
 * constructor enables the cover and the inner part only where such pages exist, then links the two
 * spin boxes so that each pushes the other. The check boxes drive the OK button through
 * updateOkButton(), and resultRange() applies the same test: a box counts only when it is enabled
 * and checked.
 */
#include "KXDesignStyleTargetDialog.h"

#include "KXModel.h"
#include "KXPage.h"
#include "KXOkCancelButtonBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

KXDesignStyleTargetDialog::KXDesignStyleTargetDialog(QWidget* parent, KXModel* model, const KXDesignStyle& style,
                                                     bool applying)
    : KXPromptedDialog(parent), myCover(new QCheckBox(tr("Umschlag"), this)), myInner(new QCheckBox(tr("Seiten"), this)),
      myFirst(new QSpinBox(this)), myLast(new QSpinBox(this))
{
    setObjectName(applying ? QStringLiteral("designStyleTargetDialogApply")
                           : QStringLiteral("designStyleTargetDialogRemove"));
    const QString kind = style.isBookTemplate() ? tr("Buchvorlage") : tr("Designstil");
    setWindowTitle(applying ? tr("%1 anwenden").arg(kind) : tr("%1 entfernen").arg(kind));
    // Without a model the page list is empty, which disables both check boxes and, through
    // updateOkButton(), the OK button.
    const KXPageList pages = model ? model->pages() : KXPageList();
    const bool hasCover = !pages.filter(KXModel::COVER_PAGE_TYPES, true).isEmpty();
    const int numbered = pages.filter(KXModel::COVER_PAGE_TYPES, false).size();

    auto* layout = new QVBoxLayout(this);
    const QString name = style.visibleName().isEmpty() ? kind : QStringLiteral("„%1“").arg(style.visibleName());
    layout->addWidget(new QLabel(applying ? tr("Auf welche Seiten soll %1 angewendet werden?").arg(name)
                                          : tr("Von welchen Seiten soll %1 entfernt werden?").arg(name),
                                 this));
    myCover->setObjectName(QStringLiteral("coverCheckBox"));
    myCover->setEnabled(hasCover);
    layout->addWidget(myCover);
    auto* row = new QHBoxLayout;
    myInner->setObjectName(QStringLiteral("innerPagesCheckBox"));
    myInner->setEnabled(numbered > 0);
    myInner->setChecked(numbered > 0);
    row->addWidget(myInner);
    row->addWidget(new QLabel(tr("von"), this));
    myFirst->setObjectName(QStringLiteral("firstPage"));
    row->addWidget(myFirst);
    row->addWidget(new QLabel(tr("bis"), this));
    myLast->setObjectName(QStringLiteral("lastPage"));
    row->addWidget(myLast);
    layout->addLayout(row);
    // With 24 numbered pages both boxes run from 1 to 24. With none they hold 0 to 0, and
    // resultRange() takes a first page of 0 as no range.
    for (QSpinBox* box : {myFirst, myLast})
        box->setRange(numbered > 0 ? 1 : 0, numbered);
    myFirst->setValue(myFirst->minimum());
    myLast->setValue(numbered);

    auto* buttons = new KXOkCancelButtonBox(this);
    myOk = buttons->okButton();
    myOk->setText(applying ? tr("Anwenden") : tr("Entfernen"));
    layout->addWidget(buttons);
    // The first page never lies behind the last one.
    connect(myFirst, qOverload<int>(&QSpinBox::valueChanged), myLast, [this](int first) {
        // The two handlers cannot chase each other: with 3 to 5 chosen, a first page of 8 sets the
        // last to 8, and the other handler then finds 8 not above 8 and stops.
        if (myLast->value() < first)
            myLast->setValue(first);
    });
    connect(myLast, qOverload<int>(&QSpinBox::valueChanged), myFirst, [this](int last) {
        if (myFirst->value() > last)
            myFirst->setValue(last);
    });
    for (QCheckBox* box : {myCover, myInner})
        connect(box, &QCheckBox::toggled, this, &KXDesignStyleTargetDialog::updateOkButton);
    connect(myInner, &QCheckBox::toggled, myFirst, &QWidget::setEnabled);
    connect(myInner, &QCheckBox::toggled, myLast, &QWidget::setEnabled);
    // The check boxes got their first state before they were connected, so the button has to be
    // set once by hand.
    updateOkButton();
}

QList<KXIntRange> KXDesignStyleTargetDialog::resultRange() const
{
    QList<KXIntRange> ranges;
    if (myCover->isEnabled() && myCover->isChecked())
        ranges << KXIntRange(0, -1);
    if (myInner->isEnabled() && myInner->isChecked() && myFirst->value() > 0)
        ranges << KXIntRange(myFirst->value(), myLast->value());
    return ranges;
}

void KXDesignStyleTargetDialog::setUseCover(bool use)
{
    myCover->setChecked(use);
}

// The spin boxes clip to the existing pages: with 24 pages, 20 to 30 becomes 20 to 24. A reversed
// range only clears the check mark and leaves the old numbers standing.
void KXDesignStyleTargetDialog::setInnerRange(int first, int last)
{
    myInner->setChecked(first <= last);
    if (first <= last) {
        // The handlers may move the other box in between, but the end is right: going from 6-9 to
        // 2-4, the last page 4 pulls the first down to 4, then the first is set to 2.
        myLast->setValue(last);
        myFirst->setValue(first);
    }
}

void KXDesignStyleTargetDialog::updateOkButton()
{
    myOk->setEnabled((myCover->isEnabled() && myCover->isChecked()) || (myInner->isEnabled() && myInner->isChecked()));
}
