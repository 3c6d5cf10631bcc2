/*
 * Holds the current print device without owning it; setDevice must come before device, which
 * throws while there is none.
 */
#include "print/device.h"

#include <stdexcept>

namespace convenios::print {
namespace {

Device* currentDevice = nullptr;

}  // namespace

void setDevice(Device* device) {
    currentDevice = device;
}

Device& device() {
    if (!currentDevice) throw std::logic_error("No print device has been set");
    return *currentDevice;
}

}  // namespace convenios::print
