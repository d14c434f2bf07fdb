/*
 * Declares a page that adds two entries to the maskable-area base and keeps its configuration
 * widget for the accessor.
 */
#pragma once

#include "KXDetailsWidgetMaskableArea.h"

// Details page: colours, mirroring and saving of the selected clipart.
class KXDetailsWidgetClipart : public KXDetailsWidgetMaskableArea
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetClipart(QWidget* parent);
    KXClipartConfigurationWidget* configurationWidget() const { return myConfiguration; }

private:
    void addColorization();
    void addFindClipart();
    // Hides the base's two-argument function of the same name, which does not store its panel.
    KXClipartConfigurationWidget* createConfigurationWidget(QWidget* parent);

    KXClipartConfigurationWidget* myConfiguration = nullptr;
};
