#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Quorvath {

/// While it lives, writes fail once a file holds `room` bytes, as they do when the disk fills up.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        const rlimit limit{room, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    void (*oldHandler_)(int);
    rlimit oldLimit_{};
};

}  // namespace Quorvath
