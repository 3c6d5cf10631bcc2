/*
 * Picks one Spanish sentence for a failed connection by searching the server's words for known
 * fragments, with a general sentence when none is found.
 */
#include "sql/refusal.h"

#include <utility>

namespace convenios::sql {

std::string refusal(std::string_view words, const std::string& database, const std::string& role, bool needsPassword) {
    // The flag decides alone, before the words are searched, so this answer wins whatever they
    // say.
    if (needsPassword)
        return "El servidor pide la contraseña del usuario " + role + " y no se le dio ninguna; guárdela en ~/.pgpass.";
    // Fragments must match byte for byte, letter case included. Those with a name are built on
    // each call: for database "ventas" the fragment is: database "ventas" does not exist.
    const std::pair<std::string, std::string> reasons[] = {
        {"password authentication failed", "El servidor no aceptó la contraseña del usuario " + role + "."},
        {"database \"" + database + "\" does not exist", "En el servidor no existe la base de datos " + database + "."},
        {"role \"" + role + "\" does not exist", "En el servidor no existe el usuario " + role + "."},
        {"too many connections for role",
            "El usuario " + role + " ya tiene abiertas todas las conexiones que el servidor le permite."},
        {"too many clients", "El servidor ya tiene abiertas todas las conexiones que admite."},
        {"connection slots are reserved", "El servidor ya tiene abiertas todas las conexiones que admite."},
        {"permission denied for database",
            "El usuario " + role + " no puede entrar en la base de datos " + database + "."},
        {"no pg_hba.conf entry", "El servidor no admite al usuario " + role + " desde este equipo."},
        {"the database system is", "El servidor se está iniciando o deteniendo; inténtelo de nuevo en un momento."},
        {"timeout expired", "El servidor no respondió a tiempo."},
    };
    // The first fragment found wins, so a narrower one must stand above a broader one.
    for (const auto& [said, told] : reasons)
        if (words.find(said) != std::string_view::npos) return told;
    // Empty words also end here, since no fragment is empty.
    return "No hay conexión con el servidor: no está en marcha o no se llega a él.";
}

}  // namespace convenios::sql
