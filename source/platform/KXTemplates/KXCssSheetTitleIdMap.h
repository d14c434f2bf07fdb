#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The style sheets a theme template offers: title -> the sheet's rules (a
// small CSS text giving the looks of its design areas by class, e.g.
// "text { color: #8a1c1c; font-family: Georgia }"). One of them is the
// default; without a marked one, the first by title.
class KXCssSheetTitleIdMap
{
public:
    void insert(const QString& title, const QString& rules, bool isDefault = false)
    {
        mySheets.insert(title, rules);
        if (isDefault || myDefault.isEmpty())
            myDefault = title;
    }
    bool contains(const QString& title) const { return mySheets.contains(title); }
    QStringList keys() const { return mySheets.keys(); }
    bool isEmpty() const { return mySheets.isEmpty(); }
    QString rules(const QString& title) const { return mySheets.value(title); }
    QString defaultCssSheet() const { return myDefault; }
    QString defaultCssSheetTitle() const { return myDefault; }
    // The first of the titles that the map holds; empty when it holds none
    // of them (a calendar design without a sheet of a chosen colour is left out).
    QString findStyleByName(const QStringList& titles) const
    {
        for (const QString& title : titles) {
            if (contains(title))
                return title;
        }
        return QString();
    }
    bool operator==(const KXCssSheetTitleIdMap& other) const
    {
        return mySheets == other.mySheets && myDefault == other.myDefault;
    }

private:
    QMap<QString, QString> mySheets;
    QString myDefault;
};
