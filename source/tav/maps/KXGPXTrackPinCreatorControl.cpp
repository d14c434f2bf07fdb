/*
 * Pairs a combo box of pin cliparts with a button styled as a link; a click emits setPinAt with
 * the chosen clipart and the position given at construction. The constructor leaves the box
 * without pins, so initPinCliparts has to run before one can be chosen. Until then
 * selectedPinClipart finds a model of another type and returns null, and a click still emits the
 * signal with that null.
 */
#include "KXGPXTrackPinCreatorControl.h"

#include "KXContentFilterParameter.h"
#include "KXDecorationClipart.h"
#include "KXDecorationFilterAbstract.h"
#include "KXDecorationListModel.h"
#include "KXDecorationRegistry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace {
// The clipart whose thematic categories hold the pins.
const char* const PIN_CLIPART_ID = "127515";
const int CLIPART_JIG_TYPE = 2;
} // namespace

KXGPXTrackPinCreatorControl::KXGPXTrackPinCreatorControl(QWidget* parent, double relativePosition)
    : QWidget(parent), myPinList(new QComboBox(this)), myCallToAction(new QToolButton(this)),
      myRelativePosition(relativePosition)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(myPinList);
    myCallToAction->setProperty("cssstyle", QStringLiteral("plainHyperlinkStyle"));
    myCallToAction->setCursor(Qt::PointingHandCursor);
    myCallToAction->setText(buttonText());
    connect(myCallToAction, &QToolButton::clicked, this, &KXGPXTrackPinCreatorControl::callToActionClicked);
    layout->addWidget(myCallToAction);
    layout->addStretch();
}

QString KXGPXTrackPinCreatorControl::buttonText() const
{
    // The comparison is exact: 0.25 gets the middle text just as 0.5 does, although isMiddle holds
    // for 0.5 alone.
    if (myRelativePosition == 0.0)
        return tr("Pin am Start setzen");
    if (myRelativePosition == 1.0)
        return tr("Pin am Ende setzen");
    return tr("Pin in der Mitte setzen");
}

void KXGPXTrackPinCreatorControl::checkVisibility(bool lineOnly)
{
    setVisible(lineOnly != isMiddle());
}

void KXGPXTrackPinCreatorControl::initPinCliparts()
{
    auto* model = new KXDecorationListModel(CLIPART_JIG_TYPE, myPinList);
    KXCategorization categories;
    // If the registry returns no clipart for the id, categories stays empty, and the model and its
    // filter are both set up with that empty set.
    if (const KXDecorationClipart* pin =
            KXDecorationRegistry::instance()->clipart(KXDesignElementID(QString::fromLatin1(PIN_CLIPART_ID))))
        categories.insert(KXCategoryType::Thematic, pin->categories().value(KXCategoryType::Thematic));
    model->setCategorization(categories);
    model->setFilter(new KXDecorationFilterAbstract(
        KXContentFilterParameter(model->templateContext(), categories, QString(), false), CLIPART_JIG_TYPE));
    // The rows are drawn at 30 × 30, the box shows them at 25 × 25.
    myPinList->setIconSize(QSize(25, 25));
    model->setItemSize(QSize(30, 30));

    // The box deletes the model it held: that model is its child, as this one.
    myPinList->setModel(model);
    myPinList->setCurrentIndex(0);
    myPinList->setMaximumWidth(50);
}

KXDecorationClipart* KXGPXTrackPinCreatorControl::selectedPinClipart() const
{
    auto* model = qobject_cast<KXDecorationListModel*>(myPinList->model());
    if (!model)
        return nullptr;
    // The cast gives null for a decoration that is not a clipart, so receivers of setPinAt have to
    // expect null in this case too.
    return dynamic_cast<KXDecorationClipart*>(model->decorationAt(model->index(myPinList->currentIndex(), 0)));
}

void KXGPXTrackPinCreatorControl::callToActionClicked()
{
    emit setPinAt(selectedPinClipart(), myRelativePosition);
}
