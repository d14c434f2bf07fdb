/*
 * Shows one short text field for each weekday and announces the complete list of headers after an
 * edit. myShown holds the texts last set or announced, and a finished edit is compared with it.
 */
#include "KXCalendariumColumnHeadersEditor.h"

#include <QGridLayout>
#include <QLineEdit>

KXCalendariumColumnHeadersEditor::KXCalendariumColumnHeadersEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("calendariumColumnHeadersEditor"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    for (int column = 0; column < 7; ++column) {
        auto* field = new QLineEdit(this);
        field->setMaximumWidth(40);
        field->setObjectName(QStringLiteral("columnHeader%1").arg(column));
        grid->addWidget(field, 0, column);
        myFields << field;
        connect(field, &QLineEdit::editingFinished, this, [this] {
            const QStringList headers = columnHeaders();
            // editingFinished comes on Return and again when the field loses focus, even without
            // an edit. The comparison lets each change through once.
            if (headers == myShown)
                return;
            myShown = headers;
            emit headersChanged(headers);
        });
    }
    setColumnHeaders(QStringList());
}

QStringList KXCalendariumColumnHeadersEditor::defaultHeaders()
{
    return {tr("Mo"), tr("Di"), tr("Mi"), tr("Do"), tr("Fr"), tr("Sa"), tr("So")};
}

void KXCalendariumColumnHeadersEditor::setColumnHeaders(const QStringList& headers)
{
    const QStringList defaults = defaultHeaders();
    // Two headers "M" and "D" fill the first two fields and leave "Mi" to "So" in the rest. An
    // empty header that is present stays empty, and those beyond the seventh are ignored.
    for (int column = 0; column < myFields.size(); ++column)
        myFields.at(column)->setText(column < headers.size() ? headers.at(column) : defaults.at(column));
    myShown = columnHeaders();
}

QStringList KXCalendariumColumnHeadersEditor::columnHeaders() const
{
    QStringList headers;
    for (QLineEdit* field : myFields)
        headers << field->text();
    return headers;
}
