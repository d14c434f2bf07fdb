/*
 * Answers a keyword typed for designs with two signals: the ids of the designs that match, and the
 * words to suggest with their counts. setKeyWordForSuggestions() posts each search to the event
 * loop under a serial number, and search() then scans the registry's configured templates. The
 * kind is read when the search runs, so a setupModel() call made in between decides what is
 * searched.
 */
#include "KXDlpDesignElementModel.h"

#include "KXJigType.h"
#include "KXTemplateRegistry.h"

#include <QMap>
#include <QRegularExpression>
#include <QTimer>

KXDlpDesignElementModel::KXDlpDesignElementModel(QObject* parent, KXDlpType type, const KXArticle& article)
    : QObject(parent), myType(type), myArticle(article)
{
    qRegisterMetaType<QList<KXSearchSuggestionItem>>("QList<KXSearchSuggestionItem>");
}

void KXDlpDesignElementModel::setupModel(KXDlpType type, const KXArticle& article)
{
    myType = type;
    myArticle = article;
}

void KXDlpDesignElementModel::setKeyWordForSuggestions(const QString& keyword)
{
    // Only the answer to the last keyword typed counts.
    const int serial = ++mySearchSerial;
    QTimer::singleShot(0, this, [this, keyword, serial] {
        if (serial == mySearchSerial)
            search(keyword);
    });
}

// A suggestion is a word of a design's name or keywords that begins with
// the keyword; the designs found are those of all such words.
void KXDlpDesignElementModel::search(const QString& keyword)
{
    const QString wanted = keyword.trimmed();
    // 0x100 is a condition and not a kind, so it must not match templates. A type of 0x100 alone
    // leaves 0, and then neither signal is sent.
    const KXDlpType kinds = myType & ~0x100;
    if (wanted.isEmpty() || kinds == 0)
        return;
    QMap<QString, int> hits;
    KXDesignElementIDSet found;
    for (const KXConfiguredTemplate& configured :
         KXTemplateRegistry::instance()->getTemplates(nullptr).toConfiguredList()) {
        if (!(KXJigTypeInfo::dlpType(configured.jigType()) & kinds))
            continue;
        bool matched = false;
        const QString text =
            QStringList(configured.unconfiguredTemplate().keywords() << configured.name()).join(QLatin1Char(' '));
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts)) {
            if (word.startsWith(wanted, Qt::CaseInsensitive)) {
                // Counts words, not designs: with "su" typed, the keyword "sun" and the name
                // "Summer Sun" give sun 2 and summer 1, while the design's id goes into the set
                // once.
                ++hits[word.toLower()];
                matched = true;
            }
        }
        if (matched)
            found.insert(configured.designElementID());
    }
    QList<KXSearchSuggestionItem> suggestions;
    for (auto hit = hits.cbegin(); hit != hits.cend(); ++hit)
        suggestions << KXSearchSuggestionItem(hit.key(), hit.value());
    emit designElementIdsForKeywordFound(found);
    emit offerSuffegstions(suggestions);
}
