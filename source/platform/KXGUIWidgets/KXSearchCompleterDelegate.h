#pragma once

#include <QStyledItemDelegate>

// Draws the suggestions of the search field's pop-up.
class KXSearchCompleterDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit KXSearchCompleterDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
};
