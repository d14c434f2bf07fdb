#pragma once

#include "KXFoto.h"

#include <QListView>

// The thumbnail list of the photo browser: several photos can be selected
// and dragged out together.
class KXFotoListView : public QListView
{
    Q_OBJECT

public:
    explicit KXFotoListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    KXFotoList fotos() const;
    // In the order the list shows them.
    KXFotoList selectedFotos() const;
    void selectFotos(const KXFotoList& fotos);
    // Selects every photo of the folder, also those not loaded yet.
    void selectReallyAll() { selectAll(); }

signals:
    void fotoSelectionChanged(const KXFotoList& theImageList);

private:
    KXFoto fotoOf(const QModelIndex& index) const;
};
