#pragma once

#include "KXDesignStyle.h"
#include "KXSpotColor.h"

#include <QWidget>

// Lies over the editor while the book assistant runs: a design style
// dropped anywhere on it becomes the book's style.
class KXAutoBookEditorOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit KXAutoBookEditorOverlay(QWidget* parent = nullptr);

signals:
    void designStyleDropped(const KXDesignStyle& style, const KXSpotColor& spotColor);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
