#pragma once

#include "KXCalendariumAppearance.h"
#include "KXCalendariumColorSchema.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

// Chooses the colour scheme of a calendarium and whether school holidays
// are coloured like Saturdays and holidays like Sundays. Only the user's
// changes are announced; setAppearance shows a calendarium silently.
class KXCalendariumColorSchemaEditor : public QWidget
{
    Q_OBJECT

public:
    explicit KXCalendariumColorSchemaEditor(QWidget* parent = nullptr);

    void setAppearance(const KXCalendariumAppearance& appearance);
    KXCalendariumAppearance appearance() const { return myAppearance; }
    KXCalendariumColorSchema colorSchema() const;
    QComboBox* schemaBox() const { return mySchemas; }
    QCheckBox* vacationsBox() const { return myVacations; }
    QCheckBox* holidaysBox() const { return myHolidays; }

signals:
    void schemaChanged(const KXCalendariumColorSchema& theSchema);
    void vacationsLikeSaturdaysChangedByUser(bool on);
    void holidaysLikeSundaysChangedByUser(bool on);

private:
    void fillSchemas();
    void selectSchema(const QString& name);

    KXCalendariumAppearance myAppearance;
    QComboBox* mySchemas;
    QCheckBox* myVacations;
    QCheckBox* myHolidays;
    QLabel* myWeeks;
};
