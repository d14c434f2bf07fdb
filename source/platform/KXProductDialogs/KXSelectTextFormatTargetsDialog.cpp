/*
 * Puts two questions into one dialog: which parts of a format to copy, and to which text areas.
 * The check boxes in myParts hold the first answer and the scope choice the second; masks and
 * areas are worked out from them on demand. A change to either runs updateExitStatus().
 */
#include "KXSelectTextFormatTargetsDialog.h"

#include "KXAreaScopeChoice.h"
#include "KXAreaType.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {
// Two area types joined as bits, so the scope choice takes both in one argument.
const int TEXT_AREAS = KXAreaTypeText | KXAreaTypeText2;
}

KXSelectTextFormatTargetsDialog::KXSelectTextFormatTargetsDialog(QWidget* parent, KXScene* scene,
                                                                 const KXTextFormat& format)
    : KXSelectTargetsBoxAbstract(parent), myFormat(format)
{
    setObjectName(QStringLiteral("selectTextFormatTargetsDialog"));
    setWindowTitle(tr("Textformat auf weitere Objekte anwenden"));
    auto* layout = new QVBoxLayout(this);

    auto* parts = new QGroupBox(tr("Was soll übernommen werden?"), this);
    auto* grid = new QGridLayout(parts);
    // A row may stand for several bits, which are then chosen or left out together.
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
        // Checked before the connection is made: updateExitStatus() must not run yet, because
        // myScope is still unset.
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &KXSelectTargetsBoxAbstract::updateExitStatus);
        // Fills two columns row by row: index 3 lands in row 1, column 1, and the last, index 8,
        // in row 4, column 0.
        grid->addWidget(box, index / 2, index % 2);
        myParts << qMakePair(box, choices.at(index).second);
    }
    layout->addWidget(parts);

    const KXAreaScopeChoice::Texts texts{tr("Alle Textfelder dieser Doppelseite"), tr("Alle Textfelder des Produkts"),
                                         tr("1 Textfeld"), tr("%1 Textfelder")};
    myScope = new KXAreaScopeChoice(scene, TEXT_AREAS, texts, false, this);
    connect(myScope, &KXAreaScopeChoice::changed, this, &KXSelectTargetsBoxAbstract::updateExitStatus);
    layout->addWidget(myScope);
    layout->addWidget(createButtonBox());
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
    // A box is checked only if the mask holds all its bits. A mask with KXTextFormatBold alone
    // leaves the bold, italic and underline box unchecked, so formatChanges() then returns without
    // bold.
    for (const auto& part : myParts)
        part.first->setChecked((mask & part.second) == part.second);
}

KXAreaAbstractList KXSelectTextFormatTargetsDialog::targetAreas() const
{
    return myScope->targetAreas();
}

bool KXSelectTextFormatTargetsDialog::wholeProduct() const
{
    return myScope->wholeProduct();
}

void KXSelectTextFormatTargetsDialog::setWholeProduct(bool whole)
{
    myScope->setWholeProduct(whole);
}
