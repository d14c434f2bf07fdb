#pragma once

#include "KXHeadlineConfig.h"

#include <QWidget>

class QLabel;

// The headline bar of a dialog built from its headline items, each in a
// cell of its own with the item's alignment: the title (the dialog's
// window title, followed as it changes), a stretching spacer, and the
// buttons of the price list and the help. The help opens the program's
// help; the price list is the dialog's to answer (priceListRequested).
class KXDialogHeadline : public QWidget
{
    Q_OBJECT

public:
    KXDialogHeadline(const KXHeadlineConfig& config, QWidget* dialog);
    // The title item's label; null without one.
    QLabel* title() const { return myTitle; }

signals:
    void priceListRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* myDialog;
    QLabel* myTitle = nullptr;
};
