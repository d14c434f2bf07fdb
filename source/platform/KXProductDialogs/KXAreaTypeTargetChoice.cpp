/*
 * Groups the area types into check boxes and turns the boxes back into one bit mask.
 * checkEnabledStatus() enables the boxes by what the chosen pages hold, checkedTypes() joins the
 * masks of boxes both enabled and checked, and targetAreas() searches with that mask. A disabled
 * box keeps its check mark, so its kind counts again as soon as the pages offer it. targetAreas()
 * covers the whole product; a caller that wants only the chosen pages has to narrow its result.
 */
#include "KXAreaTypeTargetChoice.h"

#include "KXAreaAbstract.h"
#include "KXAreaType.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageTargetChoice.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

KXAreaTypeTargetChoice::KXAreaTypeTargetChoice(KXModel* model, const KXAreaDecorationPart& part, QWidget* parent)
    : QWidget(parent), myModel(model), myPart(part)
{
    setObjectName(QStringLiteral("areaTypeTargetChoice"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(tr("Auf welche Objekte?"), this);
    auto* column = new QVBoxLayout(group);
    layout->addWidget(group);
    const struct {
        const char* text;
        int types;
        const char* name;
    } kinds[] = {
        {QT_TR_NOOP("Fotos"), KXAreaTypePhoto | KXAreaTypePhotoBackground | KXAreaTypeQRCode, "foto"},
        {QT_TR_NOOP("Textfelder"), KXAreaTypeText | KXAreaTypeText2, "text"},
        {QT_TR_NOOP("Cliparts"), KXAreaTypeClipart, "clipart"},
        {QT_TR_NOOP("Kalendarien"), KXAreaTypeCalendarium, "calendarium"},
        {QT_TR_NOOP("Karten"), KXAreaTypeLegacyMap | KXAreaTypeLegacyMapBackground | KXAreaTypeTileMap, "map"},
    };
    for (const auto& kind : kinds) {
        auto* box = new QCheckBox(tr(kind.text), group);
        box->setObjectName(QStringLiteral("%1CheckBox").arg(QLatin1String(kind.name)));
        // The check mark is set before the signal is connected, so building the widget emits no
        // choiceChanged().
        box->setChecked(kind.types & KXAreaTypePhoto);
        connect(box, &QCheckBox::toggled, this, &KXAreaTypeTargetChoice::choiceChanged);
        column->addWidget(box);
        myKinds << Kind{box, kind.types, QLatin1String(kind.name)};
    }
}

void KXAreaTypeTargetChoice::checkEnabledStatus(const KXPageTargetChoice* pages)
{
    // Without a page choice this list stays empty, so no kind finds an area.
    KXAreaAbstractList onPages;
    if (pages) {
        for (KXPage* page : pages->targetPages())
            onPages += page->areas();
    }
    for (const Kind& kind : qAsConst(myKinds))
        kind.box->setEnabled(onPages.containsAreaOfType(kind.types));
    // Enabling a box does not emit toggled(), yet it can change checkedTypes(), so the signal is
    // sent by hand, even when nothing changed.
    emit choiceChanged();
}

bool KXAreaTypeTargetChoice::isAnythingChecked() const
{
    return checkedTypes() != 0;
}

int KXAreaTypeTargetChoice::checkedTypes() const
{
    int types = 0;
    for (const Kind& kind : myKinds) {
        if (kind.box->isEnabled() && kind.box->isChecked())
            types |= kind.types;
    }
    return types;
}

// One shared bit is enough: a mask of KXAreaTypeText alone switches the whole text box, which also
// stands for KXAreaTypeText2. Boxes outside the mask keep their state.
void KXAreaTypeTargetChoice::setChecked(int areaTypeMask, bool checked)
{
    for (const Kind& kind : qAsConst(myKinds)) {
        if (kind.types & areaTypeMask)
            kind.box->setChecked(checked);
    }
}

KXAreaAbstractList KXAreaTypeTargetChoice::targetAreas() const
{
    KXAreaAbstractList result;
    const int types = checkedTypes();
    if (!myModel || !types)
        return result;
    for (KXPage* page : myModel->pages())
        result += page->findSomeAreas(types);
    return result;
}

QStringList KXAreaTypeTargetChoice::logStatus() const
{
    QStringList names;
    for (const Kind& kind : myKinds) {
        if (kind.box->isEnabled() && kind.box->isChecked())
            names << kind.name;
    }
    return {QStringLiteral("TYPES:%1").arg(names.isEmpty() ? QStringLiteral("none") : names.join(QLatin1Char(',')))};
}
