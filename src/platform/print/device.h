// What the reports need of a graphics library: images, PDF files and printers. Calls come from the procedure's thread.
#pragma once

#include <filesystem>

#include "print/page.h"

namespace convenios::print {

using PageFiles = std::vector<std::filesystem::path>;

/// Every operation throws a std::runtime_error whose text is meant for the user.
class Device {
public:
    virtual ~Device() = default;

    /// Reduced to fit that many pixels; without pixels when the file is no image.
    virtual Bitmap loadImage(const std::filesystem::path& file, int width, int height) = 0;
    virtual void writePdf(const PageFiles& pages, const std::filesystem::path& file, const std::string& title) = 0;
    /// The default printer first.
    virtual std::vector<std::string> printers() = 0;
    virtual void print(const PageFiles& pages, const std::string& printer, int copies, const std::string& title) = 0;
};

void setDevice(Device* device);
Device& device();

}  // namespace convenios::print
