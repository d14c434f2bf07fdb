#pragma once

#include "KXDesignElementID.h"

#include <QListWidget>

class KXDecorationClipart;

// The cliparts tab of the left dock: the bundled cliparts as pictures. A
// clipart is dragged onto a page, or added to the current double page by a
// double click.
class KXClipartSelectionWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit KXClipartSelectionWidget(QWidget* parent = nullptr);

public slots:
    // Shows the cliparts the decoration registry knows now.
    void reload();
    // Makes the clipart with the id the current one and scrolls to it.
    void selectDecoration(const KXDesignElementID& id);

signals:
    void clipartChosen(const QString& designElementId);

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*> items) const override;
    QStringList mimeTypes() const override;
    void showEvent(QShowEvent* event) override;
};
