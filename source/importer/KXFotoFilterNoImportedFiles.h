#pragma once

class KXFoto;

// Passes the photos whose registered state (already imported or not,
// KXAlreadyImportedFotosRegistry) equals the filter's state; filter type 4.
class KXFotoFilterNoImportedFiles
{
public:
    static const int FILTER_TYPE = 4;

    explicit KXFotoFilterNoImportedFiles(bool passState) : myPassState(passState) {}
    virtual ~KXFotoFilterNoImportedFiles() = default;

    int filterType() const { return FILTER_TYPE; }
    virtual bool isFotoValid(const KXFoto& photo) const;
    virtual KXFotoFilterNoImportedFiles* clone() const { return new KXFotoFilterNoImportedFiles(myPassState); }

private:
    bool myPassState;
};
