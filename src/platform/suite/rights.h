// Who the user is, what the user's group may run, and which controls it is denied.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace convenios {

/// Fills the user, group and company globals from the database. An unknown user has no group, and so no right.
void signIn(std::string_view user);

/// Whether the user may run the procedure. It leaves the four flags `KHD.A_ADI` to `KHD.A_VERONLY`.
bool O_VERIFI(std::string_view user, std::string_view application, std::string_view procedure);

/// Tells the user that the right to run a procedure was refused.
void tellRefused();

/// "1" when the procedure has field security for any group.
std::string LEERSPR(std::string_view application, std::string_view procedure);
/// Two characters: the restriction ("1" always, "2" on a change) and how it shows ("D" disabled, otherwise hidden).
std::string LEERSCC(
    std::string_view application, std::string_view procedure, std::string_view control, std::string_view group);

/// The editor of the field security of these controls of the procedure in `KHD.PROCESO`.
void KHD045(const std::vector<std::string>& controls);

}  // namespace convenios
