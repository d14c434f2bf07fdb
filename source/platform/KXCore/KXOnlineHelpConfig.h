#pragma once

#include "KXOnlineHelpConfigRetriever.h"
#include "KXSingleton.h"

// Holds the program's online-help address provider for the rest of the
// process and builds the help pages' addresses from it.
class KXOnlineHelpConfig : public KXSingleton<KXOnlineHelpConfig>
{
    friend class KXSingleton<KXOnlineHelpConfig>;

public:
    void setRetriever(KXOnlineHelpConfigRetriever* retriever) { myRetriever = retriever; }
    KXOnlineHelpConfigRetriever* retriever() const { return myRetriever; }
    // The address of a content page of the maker's site by its key; empty
    // while no program has supplied its addresses.
    QUrl copsContentUrl(const QString& key) const { return myRetriever ? myRetriever->helpUrl(key) : QUrl(); }
    // The help pages of an id; empty when the program offers none for it.
    QUrl videoHelpUrl(const QString& id) const;
    QUrl productHelpUrl(const QString& id) const;
    QUrl furtherProductInformationUrl(const QString& id) const;
    // The address with the program's common help parameters added to its
    // query; unchanged while no program has supplied them.
    QUrl addCommonParameterToUrl(const QUrl& url) const
    {
        return myRetriever ? join(url, myRetriever->commonParameter()) : url;
    }
    // The base address with the parameters as its query, in key order.
    static QUrl join(const QUrl& base, const QMap<QString, QString>& parameters);

private:
    KXOnlineHelpConfig() = default;
    KXOnlineHelpConfigRetriever* myRetriever = nullptr;
};
