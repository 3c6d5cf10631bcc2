// A mail as it travels: checked addresses, headers and MIME parts.
#pragma once

#include "office/mail.h"

namespace convenios::office {

/// The address without blanks around it. Throws MailError for anything but one plain address.
std::string checkedAddress(std::string_view address);
/// The whole message, in ASCII with CRLF.
std::string composeMessage(const Mail& mail);

}  // namespace convenios::office
