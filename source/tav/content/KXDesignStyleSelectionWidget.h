#pragma once

#include "KXDesignElementID.h"
#include "KXDesignStyle.h"
#include "KXSpotColor.h"

#include <QListWidget>

// The design-styles tab of the left dock: the styles of the style registry.
// A style is dragged onto a page or the storyboard, or activated by a
// double click, which asks for the pages it goes on.
class KXDesignStyleSelectionWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit KXDesignStyleSelectionWidget(QWidget* parent = nullptr);
    KXDesignStyle styleAt(int row) const;

public slots:
    // Shows the styles the registry knows now.
    void reload();
    // Makes the style with the id the current one and scrolls to it.
    void scrollToStyle(const KXDesignElementID& id);

signals:
    void styleActivated(const KXDesignStyle& style, const KXSpotColor& spotColor);

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*> items) const override;
    QStringList mimeTypes() const override;
    void showEvent(QShowEvent* event) override;

private:
    QList<KXDesignStyle> myStyles;
};
