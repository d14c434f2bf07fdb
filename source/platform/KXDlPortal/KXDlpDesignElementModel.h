#pragma once

#include "KXArticle.h"
#include "KXDesignElementIDSet.h"
#include "KXDlpType.h"
#include "KXSearchSuggestionItem.h"

#include <QObject>

// The portal's designs of a kind, searched by keyword for the search
// field's suggestions. Without a portal server the keywords are the local
// ones: the names and keywords of the bundled templates of the kind.
// Answers come later (from the event loop), as the portal's would.
class KXDlpDesignElementModel : public QObject
{
    Q_OBJECT

public:
    static const int CATEGORY_SEARCH_EVERYTHING = -1;

    KXDlpDesignElementModel(QObject* parent, KXDlpType type, const KXArticle& article);
    void setupModel(KXDlpType type, const KXArticle& article);
    // The elements the pane found locally for the keyword.
    void setFilterIDs(const KXDesignElementIDSet& ids) { myFilterIDs = ids; }
    KXDesignElementIDSet filterIDs() const { return myFilterIDs; }
    void setCategoryId(int category) { myCategory = category; }
    int categoryId() const { return myCategory; }
    void setKeyWordForSuggestions(const QString& keyword);

signals:
    void offerSuffegstions(QList<KXSearchSuggestionItem> theSuggestions);
    void designElementIdsForKeywordFound(KXDesignElementIDSet theElementIDs);

private:
    void search(const QString& keyword);

    KXDlpType myType;
    KXArticle myArticle;
    KXDesignElementIDSet myFilterIDs;
    int myCategory = CATEGORY_SEARCH_EVERYTHING;
    int mySearchSerial = 0;
};
