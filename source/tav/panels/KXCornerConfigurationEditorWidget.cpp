/*
 * Edits extent and shape of one corner, next to a symbol that shows which corner is meant.
 * setConfigurations() fills the two controls without reporting anything, while a change by the
 * user goes through configChangedByUser(), which emits the corner with its whole configuration.
 * Symbol and shape icons are pixmaps painted in the icon colour, so updateCornerShapesEdit()
 * paints them again when the skin, the program mode or that colour changes.
 */
#include "KXCornerConfigurationEditorWidget.h"

#include "KXAppearanceConfig.h"
#include "KXApplicationController.h"
#include "KXCSSSkinManager.h"
#include "KXDecorationConfigurationWidget.h"
#include "KXDistanceSpinBox.h"

#include <QVariant>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

KXCornerConfigurationEditorWidget::KXCornerConfigurationEditorWidget(QWidget* parent, const KXCorner& corner,
                                                                     const KXCornerConfiguration& configuration)
    : QWidget(parent), corner(corner)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    symbolLabel = new QLabel(this);
    symbolLabel->setPixmap(corner.drawSymbol(iconColor, symbolBackground()));
    layout->addWidget(symbolLabel);

    // The range is in millimetres (0 to 1 m), the step in tenths of a millimetre (1 mm).
    extentBox = KXDecorationConfigurationWidget::createDistanceBox(
        this, {KXDistance::fromShown(0.0), KXDistance::fromShown(1000.0)});
    extentBox->setSingleStepDistance(KXDistance(10.0).value(KXDistanceUnit::Shown));
    connect(extentBox, &KXDistanceSpinBox::distanceChanged, this,
            &KXCornerConfigurationEditorWidget::configChangedByUser);
    layout->addWidget(extentBox);

    shapeBox = new QComboBox(this);
    shapeBox->setProperty("cssstyle", QStringLiteral("myShapeEditComboBox"));
    // Fills the box before setConfigurations() below, which looks up the shape among its items.
    updateCornerShapesEdit();
    connect(shapeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KXCornerConfigurationEditorWidget::configChangedByUser);
    connect(KXCSSSkinManager::instance(), &KXCSSSkinManager::skinChanged, this,
            &KXCornerConfigurationEditorWidget::updateCornerShapesEdit);
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, this,
            &KXCornerConfigurationEditorWidget::updateCornerShapesEdit);
    layout->addWidget(shapeBox);

    setConfigurations({configuration});

    if (corner.isValid()) {
        extentBox->setObjectName(QStringLiteral("extentEdit%1").arg(corner.encode()));
        shapeBox->setObjectName(QStringLiteral("shapeEdit%1").arg(corner.encode()));
    }
    // The skin colours the icons through the property cornerIconColor.
    setStyleSheet(KXCSSSkinManager::instance()->skinStyleSheet());
    // Applies the style sheet now and not at the first show, so the icon colour from the skin is
    // already in place when the constructor ends.
    ensurePolished();
}

QColor KXCornerConfigurationEditorWidget::symbolBackground() const
{
    // Through its name: the symbol is drawn on an opaque background.
    return QColor(KXAppearanceConfig::instance()->color(1).name());
}

void KXCornerConfigurationEditorWidget::setCornerIconColor(const QColor& color)
{
    iconColor = color;
    updateCornerShapesEdit();
}

void KXCornerConfigurationEditorWidget::updateCornerShapesEdit()
{
    // Clearing and refilling moves the index; unblocked, a change of skin would be reported as an
    // edit by the user.
    const QSignalBlocker blocker(shapeBox);
    const int current = shapeBox->currentIndex();
    shapeBox->clear();
    for (const KXCornerShapeEnum shape :
         {KXCornerShapeBevel, KXCornerShapeRound, KXCornerShapeConcave, KXCornerShapeNotch, KXCornerShapeStep})
        shapeBox->addItem(createCornerIcon(shape, corner), QString(), int(shape));
    // The same shapes are added in the same order, so the old index still fits. On the first call
    // it is -1, which takes back the selection a combo box makes with its first item.
    shapeBox->setCurrentIndex(current);
    // A linked top-left row keeps the symbol of all four corners: a skin or
    // mode change must not make the four linked corners look like one.
    setSymbol(allCornersSymbol);
}

// Draws the shape as for the top-left corner and then maps it to the wanted corner, so each shape
// needs one path only.
QIcon KXCornerConfigurationEditorWidget::createCornerIcon(const KXCornerShape& shape, const KXCorner& theCorner) const
{
    const QRectF rect(0, 0, 14, 14);
    const QTransform transform = theCorner.createTransform(QSizeF(14, 14));
    QPainterPath path;
    if (shape.value() == KXCornerShapeRound) {
        path.moveTo(rect.x() + rect.width(), rect.y());
        // The circle lies in a square of 28 with its centre at (14, 14). The arc starts at 90
        // degrees, at (14, 0), and runs 90 degrees counter-clockwise to (0, 14).
        path.arcTo(QRectF(rect.x(), rect.y(), 2 * rect.width(), 2 * rect.height()), 90, 90);
    } else {
        path = shape.createPath(rect, true, 0.0);
    }
    path = transform.map(path);
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The path covers 14 of the 18 pixels. The margin of 2 on each side holds the half of the 3
    // pixel pen, 1.5, that lies outside the path.
    painter.translate(2, 2);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(iconColor, 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(path);
    // Painting must have ended before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

void KXCornerConfigurationEditorWidget::setSymbol(bool allCorners)
{
    // Kept so that updateCornerShapesEdit() can paint the same kind of symbol again.
    allCornersSymbol = allCorners;
    symbolLabel->setPixmap(allCorners ? corner.drawAllCornersSymbol(iconColor, symbolBackground())
                                      : corner.drawSymbol(iconColor, symbolBackground()));
}

void KXCornerConfigurationEditorWidget::setConfigurations(const QList<KXCornerConfiguration>& configurations)
{
    // The controls themselves are not blocked: they still call configChangedByUser(), but its
    // signal goes nowhere.
    const QSignalBlocker blocker(this);
    KXDistance extent;
    if (KXDecorationConfigurationWidget::allEqual(configurations, &KXCornerConfiguration::extent, extent))
        KXDecorationConfigurationWidget::showDistance(extentBox, extent);
    else
        extentBox->clear();
    KXCornerShape shape;
    // Shapes that differ, or an empty list, give index -1, so the box shows no shape.
    const int target = KXDecorationConfigurationWidget::allEqual(configurations, &KXCornerConfiguration::shape, shape) &&
                               !configurations.isEmpty()
                           ? shapeBox->findData(int(shape.value()))
                           : -1;
    if (shapeBox->currentIndex() != target)
        shapeBox->setCurrentIndex(target);
}

// With no shape selected the item data is invalid and toInt() gives 0, which is what fromValue()
// then receives.
KXCornerConfiguration KXCornerConfigurationEditorWidget::currentConfiguration() const
{
    const KXCornerShape shape = KXCornerShape::fromValue(shapeBox->currentData().toInt());
    return KXCornerConfiguration(shape, KXDecorationConfigurationWidget::distanceOf(extentBox));
}

// Extent and shape are sent together even if only one was edited, and the corner tells the
// receiver which one is meant.
void KXCornerConfigurationEditorWidget::configChangedByUser()
{
    emit configurationChanged(corner, currentConfiguration());
}
