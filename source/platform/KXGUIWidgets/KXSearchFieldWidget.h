#pragma once

#include <QLineEdit>

// The search field of the left dock.
class KXSearchFieldWidget : public QLineEdit
{
    Q_OBJECT

public:
    explicit KXSearchFieldWidget(QWidget* parent = nullptr) : QLineEdit(parent)
    {
        setObjectName(QStringLiteral("SearchField"));
        setPlaceholderText(tr("Suchen"));
        setClearButtonEnabled(true);
    }
};
