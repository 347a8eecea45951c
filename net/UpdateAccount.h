#pragma once
// The update server and its account, from the installation settings:
//
//   [Update] Host      the FTP server's host name
//   [Update] Port      its port (21 when missing)
//   [Update] User      the account's user name
//   [Update] Password  the account's password
//   [Update] CAFile    certificates that vouch for the server's TLS
//                      certificate (the system's when missing)
//   [Update] PublicKey the Ed25519 public key in Base64 that the control
//                      file's signature must match (UpdatePublicKey); no
//                      update is taken without it
//
// The installation settings are readable by every user of the machine, so
// the password is only as secret as that file; it is never logged.

#include "support/PrivateProfile.h"

#include <string>

namespace net {

struct UpdateAccount {
    std::string host;
    int port = 21;
    std::string user;
    std::string password;
    std::string caFile;
    std::string publicKey;
};

UpdateAccount ReadUpdateAccount(const PrivateProfile& installationSettings);

} // namespace net
