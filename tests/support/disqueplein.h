#pragma once
// A full disk for the tests of failed writes, without a full disk.

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

// While it lives, a file cannot grow beyond a few bytes: writes fail as on a full
// disk.
class DisquePlein final {
public:
    DisquePlein()
    {
        getrlimit(RLIMIT_FSIZE, &m_avant);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_avant;
        r.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DisquePlein()
    {
        setrlimit(RLIMIT_FSIZE, &m_avant);
        std::signal(SIGXFSZ, m_signal);
    }
    DisquePlein(const DisquePlein &) = delete;
    DisquePlein &operator=(const DisquePlein &) = delete;

private:
    rlimit m_avant{};
    void (*m_signal)(int) = nullptr;
};
#endif
