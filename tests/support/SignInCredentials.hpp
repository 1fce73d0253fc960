#pragma once

namespace support {

// Hands the credentials a test left in the app's keychain (the tokens it signed in with) to the
// secrets scan: each plain value appended, one a line, to a file beside this test program's request
// log (ORVO_REQUEST_LOG, ".credentials" for ".log"), whose lines no log may then hold in clear.
// Nothing happens without a request log or a keychain file.
void recordSignInCredentials();

} // namespace support
