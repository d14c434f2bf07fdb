#pragma once

#include <QListView>

// The thumbnail list of the photo browser.
class KXFotoListView : public QListView
{
    Q_OBJECT

public:
    explicit KXFotoListView(QWidget* parent = nullptr) : QListView(parent) {}
    // Selects every photo of the folder, also those not loaded yet.
    void selectReallyAll() { selectAll(); }
};
