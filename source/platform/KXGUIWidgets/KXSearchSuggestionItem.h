#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One suggestion for the search field: the text offered and how many
// design elements it finds.
class KXSearchSuggestionItem
{
public:
    KXSearchSuggestionItem() = default;
    KXSearchSuggestionItem(const QString& text, int hits) : myText(text), myHits(hits) {}
    QString text() const { return myText; }
    int hits() const { return myHits; }
    bool operator==(const KXSearchSuggestionItem& other) const
    {
        return myText == other.myText && myHits == other.myHits;
    }

private:
    QString myText;
    int myHits = 0;
};

Q_DECLARE_METATYPE(KXSearchSuggestionItem)
Q_DECLARE_METATYPE(QList<KXSearchSuggestionItem>)
