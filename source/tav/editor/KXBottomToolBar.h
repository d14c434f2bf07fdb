#pragma once

#include <QWidget>

// The plain container of the editor's bottom tools under the page canvas.
// Its height is fixed, but follows its width where the tools wrap into
// further rows under a narrow canvas.
class KXBottomToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit KXBottomToolBar(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
