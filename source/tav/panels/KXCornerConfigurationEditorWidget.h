#pragma once

#include "KXCorner.h"
#include "KXCornerConfiguration.h"

#include <QIcon>
#include <QWidget>

class KXDistanceSpinBox;
class QComboBox;
class QLabel;

// One corner's row in the corners editor: its symbol, extent and shape.
class KXCornerConfigurationEditorWidget : public QWidget
{
    Q_OBJECT
    // Set by the skin's style sheet; draws the shape icons and the symbol.
    Q_PROPERTY(QColor cornerIconColor READ cornerIconColor WRITE setCornerIconColor)

public:
    KXCornerConfigurationEditorWidget(QWidget* parent, const KXCorner& corner,
                                      const KXCornerConfiguration& configuration);

    KXCorner cornerOfRow() const { return corner; }
    void setConfigurations(const QList<KXCornerConfiguration>& configurations);
    KXCornerConfiguration currentConfiguration() const;
    void setSymbol(bool allCorners);
    QColor cornerIconColor() const { return iconColor; }
    void setCornerIconColor(const QColor& color);
    // Whether the symbol shows all four corners (the corners are linked).
    bool showsAllCornersSymbol() const { return allCornersSymbol; }

public slots:
    void configChangedByUser();
    void updateCornerShapesEdit();

signals:
    void configurationChanged(const KXCorner& theCorner, const KXCornerConfiguration& newConfiguration);

private:
    QIcon createCornerIcon(const KXCornerShape& shape, const KXCorner& theCorner) const;
    QColor symbolBackground() const;

    KXCorner corner;
    QLabel* symbolLabel;
    KXDistanceSpinBox* extentBox;
    QComboBox* shapeBox;
    QColor iconColor;
    bool allCornersSymbol = false;
};
