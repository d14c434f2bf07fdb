#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QLineEdit;

// The seven weekday headers of a calendarium's columns, Monday first. An
// edited header is announced when its field is left or confirmed.
class KXCalendariumColumnHeadersEditor : public QWidget
{
    Q_OBJECT

public:
    explicit KXCalendariumColumnHeadersEditor(QWidget* parent = nullptr);
    // Missing headers show the usual German abbreviations.
    void setColumnHeaders(const QStringList& headers);
    QStringList columnHeaders() const;
    static QStringList defaultHeaders();
    QLineEdit* field(int column) const { return myFields.value(column); }

signals:
    void headersChanged(const QStringList& theHeaders);

private:
    QList<QLineEdit*> myFields;
    QStringList myShown;
};
