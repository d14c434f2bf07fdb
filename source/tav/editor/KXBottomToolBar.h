#pragma once

#include <QWidget>

// The plain container of the editor's bottom tools under the page canvas.
class KXBottomToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit KXBottomToolBar(QWidget* parent = nullptr);
};
