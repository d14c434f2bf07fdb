#pragma once

#include <QList>
#include <QMap>
#include <QDomElement>
#include <QString>
#include <QStringList>

// Variant choices of an article ("color=red;size=large"); empty is invalid.
class KXArticleVariants
{
public:
    KXArticleVariants() = default;
    explicit KXArticleVariants(const QString& text);
    bool isValid() const { return !myValues.isEmpty(); }
    void insert(const KXArticleVariants& other);
    void insert(const QString& key, const QString& value) { myValues.insert(key, value); }
    QString value(const QString& key) const { return myValues.value(key); }
    QStringList keys() const { return myValues.keys(); }
    QString toString() const;
    // Order forms: one "VARIANT_<KEY>=<value>" line per key for order.txt,
    // and one "variant" element (attributes "key", "value") per key under
    // the given element for XTCI requests.
    QStringList toOrderTxt() const;
    // The form the order server reads: the same keys and values.
    KXArticleVariants toXTCI() const { return *this; }
    void toXTCI(QDomElement& parent) const;
    // The key of the picture-box variant of photo products.
    static QString pictureBoxKeyName() { return QStringLiteral("picturebox"); }
    bool operator==(const KXArticleVariants& other) const { return myValues == other.myValues; }
    bool operator!=(const KXArticleVariants& other) const { return myValues != other.myValues; }

private:
    QMap<QString, QString> myValues;
};

// The variants a product offers, the first being its default.
class KXConfiguredArticleVariantList : public QList<KXArticleVariants>
{
public:
    using QList<KXArticleVariants>::QList;
    KXArticleVariants defaultVariants() const { return isEmpty() ? KXArticleVariants() : first(); }
};
