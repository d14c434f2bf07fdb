#pragma once

#include <QDomElement>
#include <QMap>
#include <QSet>
#include <QString>

class KXArticle;
class KXOrderItem;

// Reads the positions of a cart file's root element into the cart: photo
// prints ("foto") with their photo, crop type, optimisation and the paper
// and border colour of their class, projects ("printfun") from their
// project file with their preview and add-ons, each with its id and time,
// and the links of bundled projects. The cart sends no signal meanwhile.
class KXCartFileReader
{
public:
    enum Result {
        Complete,
        // Another version of the file, or one of a newer program: nothing read.
        Ignored,
        // Some positions could not be read; the others are in the cart.
        Incomplete
    };

    explicit KXCartFileReader(const QDomElement& root) : myRoot(root) {}
    Result read();
    // Every file the positions name (photos, projects, previews), read or not.
    static QSet<QString> namedFiles(const QDomElement& root);

private:
    bool readPositions();
    bool readFoto(const KXArticle& article, const QDomElement& element);
    bool readPrintFun(const KXArticle& article, const QDomElement& element);
    void readClassProperties(const QDomElement& element, const KXArticle& article) const;
    static void readIdAndTime(KXOrderItem* position, const QDomElement& element);
    void relinkBundledProjects() const;

    QDomElement myRoot;
    // Own project id -> the bundled partner's project id.
    QMap<QString, QString> myBundles;
};
