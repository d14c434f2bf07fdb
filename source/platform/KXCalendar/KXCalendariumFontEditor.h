#pragma once

#include "KXCalendariumAppearance.h"

#include <QWidget>

class QFontComboBox;

// Chooses the font family of a calendarium's dates; only the user's
// choices are announced.
class KXCalendariumFontEditor : public QWidget
{
    Q_OBJECT

public:
    explicit KXCalendariumFontEditor(QWidget* parent = nullptr);
    void setFontSettings(const KXCalendariumFontSettings& settings);
    KXCalendariumFontSettings fontSettings() const;
    QFontComboBox* fontBox() const { return myFonts; }

signals:
    void fontSettingsChanged(const KXCalendariumFontSettings& theSettings);

private:
    QFontComboBox* myFonts;
};
