#pragma once

#include "KXOsmMapStyle.h"

#include <QList>
#include <QWidget>

class QComboBox;

// Choice among the bundled tile styles. Showing a map's style (setStyle)
// announces nothing; only the user's choice emits styleSelected.
class KXOsmMapStyleSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXOsmMapStyleSelectionWidget(QWidget* parent);

    static QList<KXOsmMapStyle> availableStyles();
    KXOsmMapStyle currentStyle() const;
    QComboBox* comboBox() const { return myBox; }

public slots:
    void setStyle(const KXOsmMapStyle& style);

signals:
    void styleSelected(const KXOsmMapStyle& style);

private:
    QComboBox* myBox = nullptr;
};
