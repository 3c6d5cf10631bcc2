// The content of a part, compressed as it is written.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct zip;
struct zip_source;

namespace convenios::office {

/// libzip 1.7 compresses at the highest level whatever it is asked, which takes ten times as long over a large sheet.
/// So it is handed the parts ready-made.
class PackedPart {
public:
    PackedPart();
    ~PackedPart();

    void write(std::string_view bytes);
    /// Ends the content. This object must outlive the archive's use of the source; null when there is no memory.
    zip_source* finish(zip* archive);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace convenios::office
