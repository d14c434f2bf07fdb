#pragma once

#include "KXCalendariumAppearance.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPointer>

class KXAreaCalendarium;
class QLabel;
class QListWidget;

// The colour-scheme dialog of a calendarium: the schemes of the program
// with a small month grid each, and a large preview of the one chosen.
class KXAreaCalendariumSchemaDialog : public QDialog
{
    Q_OBJECT

public:
    // A colour scheme: its name (as the calendarium stores it), the colour
    // of workdays, Sundays and the header row.
    struct Schema
    {
        QString name;
        QColor weekday;
        QColor sunday;
        QColor header;
    };
    static QList<Schema> schemas();

    explicit KXAreaCalendariumSchemaDialog(KXAreaCalendarium* area, QWidget* parent = nullptr);
    // The area's appearance with the scheme shown now.
    KXCalendariumAppearance appearance() const;
    void selectSchema(const QString& name);
    void resizeDialogToPreferredGeometry();

private:
    static QPixmap preview(const Schema& schema, const QSize& size);
    void updatePreview();

    KXCalendariumAppearance myAppearance;
    QListWidget* myList;
    QLabel* myPreview;
};
