#pragma once

class KXCredentials;

// Account services of the cloud store that need no login.
class KXPicVaultAccess
{
public:
    // Asks the store to mail a new password; the store answers every
    // address alike, and the user is told to look into the mailbox.
    bool resetPassword(const KXCredentials& credentials);
};
