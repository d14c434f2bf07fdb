#pragma once

#include "KXQualityScale.h"

#include <QWidgetAction>

// The print-quality light of the photo details: a switch "show the light"
// (the action's checked state) and three lamps, red, orange and green, of
// which the one of the current quality is lit; the lit lamp's tooltip says
// what the quality means. An unknown quality lights none.
class KXQualityLight : public QWidgetAction
{
    Q_OBJECT

public:
    explicit KXQualityLight(QObject* parent = nullptr);
    KXQualityScale quality() const { return myQuality; }

public slots:
    void setQuality(KXQualityScale quality);

signals:
    // The quality to show changed.
    void qualityShown();

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    void showIn(QWidget* widget) const;

    KXQualityScale myQuality = KXQualityScale::Unknown;
};
