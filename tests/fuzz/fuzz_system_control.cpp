// The system control file reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "bbsfiles/system_control.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    const tarnvex::SystemControl read = tarnvex::ReadSystemControl(stream).value;
    const tarnvex::AddressList& addresses = read.addresses;
    const std::string systemName = read.systemName.value_or("TARNVEX");

    // The domain is cut off and a token never holds a space or a line end.
    for (const std::string& address : addresses) {
        TARNVEX_FUZZ_CHECK(address.find_first_of("@ \n") == std::string::npos);
    }
    TARNVEX_FUZZ_CHECK(!systemName.empty());
    TARNVEX_FUZZ_CHECK(systemName.find('\n') == std::string::npos);
    return 0;
}
