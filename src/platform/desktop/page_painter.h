// Paints a report's page on the screen, on a printer or into a PDF file.
#pragma once

#include "print/device.h"

class QPainter;

namespace convenios::desktop {

/// The painter's unit must be a thousandth of an inch.
void paintPage(QPainter& painter, const print::Page& page);

class PrintDevice : public print::Device {
public:
    PrintDevice() { print::setDevice(this); }
    ~PrintDevice() override { print::setDevice(nullptr); }

    print::Bitmap loadImage(const std::filesystem::path& file, int width, int height) override;
    void writePdf(const print::PageFiles& pages, const std::filesystem::path& file, const std::string& title) override;
    std::vector<std::string> printers() override;
    void print(
        const print::PageFiles& pages, const std::string& printer, int copies, const std::string& title) override;
};

}  // namespace convenios::desktop
