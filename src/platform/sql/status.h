// How the database layer reports failure.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace convenios {

/// The outcome of a statement that the database may reject.
struct [[nodiscard]] Status {
    /// Refused: the program's own rule forbids the write, and the message says which.
    enum Code { Ok = 0, NotFound = 35, Duplicate = 40, Rejected = 90, Refused = 91 };

    Code code = Ok;
    /// The driver's own words.
    std::string driverMessage = {};
    /// Rows that a successful statement wrote.
    std::int64_t changes = 0;

    bool failed() const { return code != Ok; }
    /// The runtime's text for the code.
    std::string errorText() const;
    /// The error text, a blank and the driver's message.
    std::string describe() const;
    /// Throws DatabaseError when the statement failed.
    const Status& orThrow() const;
};

/// A read could not be made, or the database is busy, lost or unusable. It ends the action under way and is shown
/// to the user, so that it is never taken for an empty result.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace convenios
