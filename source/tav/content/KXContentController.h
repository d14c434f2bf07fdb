#pragma once

#include <QObject>
#include <QStringList>

// Base of the left dock's content panes: one kind of design element (its
// jig type), filtered by a search keyword.
class KXContentController : public QObject
{
    Q_OBJECT

public:
    KXContentController(int jigType, const QString& name, QObject* parent = nullptr);
    int jigType() const { return myJigType; }
    QString keyword() const { return myKeyword; }

public slots:
    void searchForKeyWord(const QString& keyword);

signals:
    void resetSearchKeyword();
    void offerSuggestions(const QStringList& suggestions);
    void keywordChanged(const QString& keyword);

private:
    int myJigType;
    QString myKeyword;
};
