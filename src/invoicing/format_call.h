// Calls the invoice-format module that a format definition or a template names. The module does all the printing.
#pragma once

#include <string>

#include "runtime/text.h"

namespace convenios {

/// Reads the format definition into LGJ; false, after telling the user, when there is none.
bool readFormat(std::string_view code);

/// The call by format definition, with the run log around it.
class FormatCall {
public:
    /// How the module's file is spelt when its call fails.
    enum class Spelling { AsDefined, Capitals };

    /// Reads the system variable that names one module for every format.
    explicit FormatCall(Spelling spelling);

    /// The module finds `text` in `GLO.STRING`.
    void LlamarFormato(std::string_view code, const std::string& text) const;

private:
    Spelling spelling_;
    String<20> override_;
};

/// The call by template, whose code is the module's name. It leaves the run log alone.
void callTemplate(std::string_view code);

}  // namespace convenios
