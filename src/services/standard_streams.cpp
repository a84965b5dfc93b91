/*
 * Probes descriptors 0 to 2 in rising order and fills each closed one with /dev/null.
 */
#include "standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

void keep_standard_streams_closed() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF)
            continue;
        const int opened = ::open("/dev/null", descriptor == 0 ? O_WRONLY : O_RDONLY);
        // open() returns the lowest free number, normally the descriptor itself; otherwise it is
        // moved there.
        if (opened >= 0 && opened != descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
}
