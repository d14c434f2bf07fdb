#pragma once

#include <QComboBox>

// Combo box of thematic categories; its items are 20 pixels high.
class KXThematicCategoryComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KXThematicCategoryComboBox(QWidget* parent = nullptr);
    static const QString StyleSheet;
};
