#pragma once

#include <QStringListModel>

// Keyword suggestions of the search field, offered by the content panes.
class KXSearchCompleterModel : public QStringListModel
{
    Q_OBJECT

public:
    explicit KXSearchCompleterModel(QObject* parent = nullptr) : QStringListModel(parent) {}

public slots:
    void setSuggestions(const QStringList& suggestions)
    {
        QStringList merged = stringList();
        for (const QString& suggestion : suggestions) {
            if (!merged.contains(suggestion, Qt::CaseInsensitive))
                merged << suggestion;
        }
        setStringList(merged);
    }
};
