#include "KXSelectTextFormatTargetsDialog.h"

#include "KXAreaAbstract.h"
#include "KXAreaType.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const int TEXT_AREAS = KXAreaTypeText | KXAreaTypeText2;

KXAreaAbstractList textAreasOf(const QList<KXPage*>& pages)
{
    KXAreaAbstractList result;
    for (KXPage* page : pages)
        result += page->findSomeAreas(TEXT_AREAS);
    return result;
}
}

KXSelectTextFormatTargetsDialog::KXSelectTextFormatTargetsDialog(QWidget* parent, KXScene* scene,
                                                                 const KXTextFormat& format)
    : KXSelectTargetsBoxAbstract(parent), myScene(scene), myFormat(format),
      myDoublePage(new QRadioButton(tr("Alle Textfelder dieser Doppelseite"), this)),
      myProduct(new QRadioButton(tr("Alle Textfelder des Produkts"), this)), myCount(new QLabel(this))
{
    setObjectName(QStringLiteral("selectTextFormatTargetsDialog"));
    setWindowTitle(tr("Textformat auf weitere Objekte anwenden"));
    auto* layout = new QVBoxLayout(this);

    auto* parts = new QGroupBox(tr("Was soll übernommen werden?"), this);
    auto* grid = new QGridLayout(parts);
    const QList<QPair<QString, KXTextFormatMask>> choices = {
        {tr("Schriftart"), KXTextFormatFamily},
        {tr("Schriftgröße"), KXTextFormatSize},
        {tr("Fett, kursiv, unterstrichen"), KXTextFormatBold | KXTextFormatItalic | KXTextFormatUnderline},
        {tr("Textfarbe"), KXTextFormatForeground},
        {tr("Hintergrund"), KXTextFormatBackground},
        {tr("Kontur"), KXTextFormatOutline},
        {tr("Ausrichtung"), KXTextFormatHAlignment | KXTextFormatVAlignment},
        {tr("Zeilenabstand"), KXTextFormatLineHeight},
        {tr("Innenabstand"), KXTextFormatVPadding | KXTextFormatHPadding},
    };
    for (int index = 0; index < choices.size(); ++index) {
        auto* box = new QCheckBox(choices.at(index).first, parts);
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &KXSelectTargetsBoxAbstract::updateExitStatus);
        grid->addWidget(box, index / 2, index % 2);
        myParts << qMakePair(box, choices.at(index).second);
    }
    layout->addWidget(parts);

    auto* targets = new QGroupBox(tr("Wohin?"), this);
    auto* column = new QVBoxLayout(targets);
    column->addWidget(myDoublePage);
    column->addWidget(myProduct);
    myCount->setObjectName(QStringLiteral("targetCount"));
    column->addWidget(myCount);
    layout->addWidget(targets);
    myDoublePage->setChecked(true);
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

bool KXSelectTextFormatTargetsDialog::hasSomeSelection() const
{
    return formatChanges() != KXTextFormatMask() && !targetAreas().isEmpty();
}

KXTextFormatMask KXSelectTextFormatTargetsDialog::formatChanges() const
{
    KXTextFormatMask mask;
    for (const auto& part : myParts) {
        if (part.first->isChecked())
            mask |= part.second;
    }
    return mask;
}

void KXSelectTextFormatTargetsDialog::setFormatChanges(KXTextFormatMask mask)
{
    for (const auto& part : myParts)
        part.first->setChecked((mask & part.second) == part.second);
}

KXAreaAbstractList KXSelectTextFormatTargetsDialog::targetAreas() const
{
    if (!myScene)
        return KXAreaAbstractList();
    if (myProduct->isChecked() && myScene->model())
        return textAreasOf(myScene->model()->pages());
    return textAreasOf(myScene->pages());
}

bool KXSelectTextFormatTargetsDialog::wholeProduct() const
{
    return myProduct->isChecked();
}

void KXSelectTextFormatTargetsDialog::setWholeProduct(bool whole)
{
    (whole ? myProduct : myDoublePage)->setChecked(true);
}

void KXSelectTextFormatTargetsDialog::updateCount()
{
    const int count = targetAreas().size();
    myCount->setText(count == 1 ? tr("1 Textfeld") : tr("%1 Textfelder").arg(count));
}
