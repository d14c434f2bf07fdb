#pragma once

#include <QComboBox>
#include <QFont>

// Chooses a font family from its list model.
class KXFontFamilyBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KXFontFamilyBox(QWidget* parent = nullptr) : QComboBox(parent) {}
    QFont currentFont() const { return QFont(currentText()); }
    // A family missing from the list is shown all the same.
    void setCurrentFont(const QFont& font);
};
