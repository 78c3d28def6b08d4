#pragma once
// A disk that refuses bytes, for the tests of failing writes: while an instance
// lives, the process may not write past the given offset of any file (writes there
// fail as on a full disk). Root is bound by it too, unlike file permissions.

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

class LimiteTailleFichier final {
public:
    explicit LimiteTailleFichier(rlim_t octets)
    {
        std::signal(SIGXFSZ, SIG_IGN); // a failed write, not the end of the process
        getrlimit(RLIMIT_FSIZE, &m_initiale);
        rlimit limite = m_initiale;
        limite.rlim_cur = octets;
        m_active = setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~LimiteTailleFichier() { setrlimit(RLIMIT_FSIZE, &m_initiale); }
    LimiteTailleFichier(const LimiteTailleFichier &) = delete;
    LimiteTailleFichier &operator=(const LimiteTailleFichier &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_initiale{};
    bool m_active = false;
};
#define QUENDRAL_LIMITE_TAILLE 1
#endif
