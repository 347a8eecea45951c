/*
 * Reads the update server's host, port, user, password, CA file and public key from the
 * installation settings' [Update] section into an UpdateAccount. Missing texts become empty and a
 * missing port becomes 21.
 */
#include "UpdateAccount.h"

namespace net {

UpdateAccount ReadUpdateAccount(const PrivateProfile& installationSettings)
{
    constexpr std::size_t kBuffer = 1024;
    UpdateAccount account;
    account.host = installationSettings.GetString("Update", "Host", "", kBuffer);
    account.port = installationSettings.GetInt("Update", "Port", 21);
    account.user = installationSettings.GetString("Update", "User", "", kBuffer);
    account.password = installationSettings.GetString("Update", "Password", "", kBuffer);
    account.caFile = installationSettings.GetString("Update", "CAFile", "", kBuffer);
    account.publicKey = installationSettings.GetString("Update", "PublicKey", "", kBuffer);
    return account;
}

} // namespace net
