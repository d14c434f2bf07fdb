#pragma once

class KXArticle;
class KXAreaAbstract;
class KXModel;
class QDomElement;
class QObject;

// Builds a new, complete product for an article with its double pages:
// a photo book a cover and 12 double pages of two pages, a calendar a cover
// and 12 monthly pages, a card one double page of two pages, every other
// product one page. Wall decor (class 16) is a KXModelDeco.
class KXModelFactory
{
public:
    static KXModel* createFullModel(const KXArticle& article, bool withContent);
    // A product object of the article's kind, without double pages: photo
    // books (class 1) and slipcases (0x4000) their own kinds, wall decor a
    // KXModelDeco.
    static KXModel* createEmptyModel(const KXArticle& article, QObject* parent = nullptr);
    // A new area of the kind (one KXAreaType bit) as the object of its
    // class; null for a kind the model does not know.
    static KXAreaAbstract* createArea(int areaType, QObject* parent = nullptr);
    // The area an element of a project file or template describes, by its
    // "type" (an SVG area marked as a template's reference as such).
    static KXAreaAbstract* createArea(const QDomElement& element, QObject* parent = nullptr);
    static bool isKnownAreaType(int areaType);
};
