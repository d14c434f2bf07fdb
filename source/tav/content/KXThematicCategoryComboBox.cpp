#include "KXThematicCategoryComboBox.h"

const QString KXThematicCategoryComboBox::StyleSheet =
    QStringLiteral("KXThematicCategoryComboBox QAbstractItemView::item {min-height: %1px; max-height: %1px;}").arg(20);

KXThematicCategoryComboBox::KXThematicCategoryComboBox(QWidget* parent) : QComboBox(parent)
{
    setStyleSheet(StyleSheet);
}
