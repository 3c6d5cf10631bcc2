// A module that throws.
#include <stdexcept>

extern "C" void LANZA() {
    throw std::runtime_error("avería");
}
