#pragma once
// A lower limit of the test process (setrlimit's soft limit, as ulimit sets it; the
// hard limit stays) while an object of this class lives: the files it may have open
// (RLIMIT_NOFILE), or the size a file may grow to (RLIMIT_FSIZE).

#include <sys/resource.h>

namespace orvtest {

class Prozessgrenze {
public:
    Prozessgrenze(int art, rlim_t weich) : m_art(art)
    {
        ::getrlimit(m_art, &m_alt);
        rlimit neu = m_alt;
        neu.rlim_cur = weich;
        m_ok = weich <= m_alt.rlim_max && ::setrlimit(m_art, &neu) == 0;
    }
    ~Prozessgrenze() { ::setrlimit(m_art, &m_alt); }
    Prozessgrenze(const Prozessgrenze &) = delete;
    Prozessgrenze &operator=(const Prozessgrenze &) = delete;
    bool ok() const { return m_ok; }

private:
    int m_art;
    rlimit m_alt = {};
    bool m_ok = false;
};

} // namespace orvtest
