/*
 * Turns a status code into text for the user, joins the driver's message to it and throws the
 * result on request.
 */
#include "sql/status.h"

namespace convenios {

std::string Status::errorText() const {
    switch (code) {
        case Ok: return {};
        case NotFound: return "Registro no encontrado";
        case Duplicate: return "Ya existe un registro con esa llave";
        case Rejected: return "Error de la base de datos";
        // Left empty so that describe gives the refusal's own message alone.
        case Refused: return {};
    }
    return {};
}

std::string Status::describe() const {
    const std::string text = errorText();
    return driverMessage.empty() || text.empty() ? text + driverMessage : text + " " + driverMessage;
}

const Status& Status::orThrow() const {
    if (failed()) throw DatabaseError(describe());
    return *this;
}

}  // namespace convenios
