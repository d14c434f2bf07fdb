#pragma once

#include <QTableView>

// A table that asks for no more room than its rows take, so that a short
// list of colours does not stretch its panel.
class KXTableView : public QTableView
{
    Q_OBJECT

public:
    explicit KXTableView(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
