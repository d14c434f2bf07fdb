/*
 * Shows the page count in a spin box above two labels and reports the user's changes as signals.
 * Slots that alter the box's value or range raise myUpdating meanwhile, so that the change is not
 * reported as a user's step.
 */
#include "KXPageCountSelecetionWidget.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

KXPageCountSelecetionWidget::KXPageCountSelecetionWidget(QWidget* parent)
    : QWidget(parent), myPages(new QSpinBox(this)), myPhotos(new QLabel(this)), myPrice(new QLabel(this))
{
    setObjectName(QStringLiteral("PageCountSelectionWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Seitenanzahl"), this));
    myPages->setObjectName(QStringLiteral("pageCountSpinBox"));
    // The single-value range pins the box to 24 until updatePageRange() supplies another.
    myPages->setRange(24, 24);
    layout->addWidget(myPages);
    layout->addWidget(myPhotos);
    layout->addWidget(myPrice);
    layout->addStretch(1);
    onUpdatePhotoCount(0);
    connect(myPages, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int count) {
        if (!myUpdating)
            emit pageCountIsChangingNow(count);
    });
    // Qt sends this on Enter or loss of focus, even if the value is unchanged.
    connect(myPages, &QSpinBox::editingFinished, this, [this] { emit pageCountChanged(myPages->value()); });
}

int KXPageCountSelecetionWidget::pageCount() const
{
    return myPages->value();
}

QString KXPageCountSelecetionWidget::photoCountText() const
{
    return myPhotos->text();
}

QString KXPageCountSelecetionWidget::priceText() const
{
    return myPrice->text();
}

void KXPageCountSelecetionWidget::onUpdatePhotoCount(int theCount)
{
    myPhotos->setText(tr("%n Fotos ausgewählt", nullptr, theCount));
}

void KXPageCountSelecetionWidget::onUpdatePageCount(int theCount, bool theValid)
{
    myUpdating = true;
    // The box clamps to its range, so the range must be set first: 30 under the initial range
    // shows 24.
    myPages->setValue(theCount);
    myUpdating = false;
    myPages->setProperty("cssstyle", theValid ? QString() : QStringLiteral("InvalidValue"));
}

void KXPageCountSelecetionWidget::onBookPriceStringUpdated(const QString& thePrice)
{
    myPrice->setText(thePrice);
}

void KXPageCountSelecetionWidget::updatePageRange(const KXIntRange& theRange)
{
    if (!theRange.isValid())
        return;
    myUpdating = true;
    // A narrower range can clamp the current value and so trigger valueChanged.
    myPages->setRange(theRange.first(), theRange.last());
    myUpdating = false;
}

void KXPageCountSelecetionWidget::setPageCountStep(int theStep)
{
    // A step of zero or less becomes 1, so the arrows keep working.
    myPages->setSingleStep(qMax(1, theStep));
}
