// libFuzzer target for the test file reader: any bytes must read without harm, give at most
// 200 references, and write back to the records they were read from.
#include "testfiles/toetsbestand.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView inhoud(data, qsizetype(size));
    const QStringList gelezen = toetsbestand::decode(inhoud);
    if (gelezen.size() > toetsbestand::maximumOpgaven) std::abort();
    if (toetsbestand::encode(gelezen) != inhoud.first(gelezen.size() * toetsbestand::recordlengte))
        std::abort();
    return 0;
}
