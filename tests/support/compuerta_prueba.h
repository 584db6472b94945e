#pragma once
// A gate a simulated peer waits at in place of a fixed sleep: the peer stays silent until the test
// releases it (the client under test has given up), or until the given time passes at the latest.
// soltar() releases the peers waiting at that moment; a peer that comes later waits again.
//
//   prueba::Compuerta silencio;
//   srv.crudo = [&](auto &, auto &res) { silencio.esperar(std::chrono::seconds(10)); ... };
//   ... the client's call fails on its own time limit ...
//   silencio.soltar();

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace prueba {

class Compuerta {
public:
    // Blocks until soltar() or until `maximo` passes; true when released.
    template <class Rep, class Period> bool esperar(std::chrono::duration<Rep, Period> maximo)
    {
        std::unique_lock<std::mutex> l(m_m);
        const std::uint64_t vuelta = m_vuelta;
        return m_cv.wait_for(l, maximo, [&] { return m_vuelta != vuelta; });
    }
    void soltar()
    {
        {
            std::lock_guard<std::mutex> l(m_m);
            ++m_vuelta;
        }
        m_cv.notify_all();
    }

private:
    std::mutex m_m;
    std::condition_variable m_cv;
    std::uint64_t m_vuelta = 0;
};

} // namespace prueba
