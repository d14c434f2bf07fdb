#pragma once

#include "KXMultiColorConfig.h"

#include <QWidget>

// The colour picker of the backgrounds tab: 12 hues (30 degrees apart) by
// 3 fading steps. The chosen cell filters the multi-colour backgrounds;
// the backgrounds pane shows the picker only while the multi-colour
// category alone is chosen.
class KXColorSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXColorSelectionWidget(QWidget* parent);
    static const int COLUMNS = 12;
    static const int ROWS = 3;
    // -1 in both: nothing chosen.
    int selectedColumn() const { return myColumn; }
    int selectedRow() const { return myRow; }
    // The colour of a cell.
    static QColor cellColor(int column, int row);

signals:
    void configSelected(const KXMultiColorConfig& theConfig);

public slots:
    void enableColorSelection(bool theStatus);
    void setConfig(const KXMultiColorConfig& theConfig);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int myColumn = 0;
    int myRow = 0;
};
