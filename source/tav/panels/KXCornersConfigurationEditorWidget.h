#pragma once

#include "KXCornersConfiguration.h"
#include "KXDecorationConfigurationWidget.h"

#include <QHash>

class KXCornerConfigurationEditorWidget;
class QAbstractButton;

// The corners of the selected areas: one row per corner, and a lock that
// links them so that the top-left row stands for all four.
class KXCornersConfigurationEditorWidget : public KXDecorationConfigurationWidget
{
    Q_OBJECT

public:
    KXCornersConfigurationEditorWidget(KXDisclosureGroup* group, const KXCornersConfiguration& configuration);

    void setCorners(const QList<KXCornersConfiguration>& corners);
    KXCornersConfiguration currentConfiguration() const;
    void updateLock();
    void hideSuperfluosControls(bool locked);
    KXCornerConfigurationEditorWidget* cornerWidget(const KXCorner& corner) const { return cornerWidgets.value(corner); }
    QAbstractButton* lock() const { return lockButton; }

public slots:
    void updateConfiguration(const KXCorner& theSourceCorner, const KXCornerConfiguration& newConfiguration);
    void lockButtonClicked(bool on);

signals:
    void configChanged();

private:
    QHash<KXCorner, KXCornerConfigurationEditorWidget*> cornerWidgets;
    QAbstractButton* lockButton;
};
