#pragma once

#include "KXFoto.h"
#include "KXFotoSourceNode.h"

// What a source node holds, read when asked.
class KXFotoSourceNodeInfo
{
public:
    explicit KXFotoSourceNodeInfo(const KXFotoSourceNode& node) : myNode(node) {}

    // The photos and videos directly in the node's folder, sorted by name
    // as the browser shows them; a search node's the builder's search
    // result; none for an invalid node.
    KXFotoList containedPhotos() const;

private:
    KXFotoSourceNode myNode;
};
