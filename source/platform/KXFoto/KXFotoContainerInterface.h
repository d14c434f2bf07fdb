#pragma once

class KXFoto;

// Something that uses photos: it can tell whether and how often.
class KXFotoContainerInterface
{
public:
    virtual ~KXFotoContainerInterface() = default;
    virtual bool containsFoto(const KXFoto& foto) const = 0;
    virtual int countFotoUsages(const KXFoto& foto, bool countAll) const = 0;
};
