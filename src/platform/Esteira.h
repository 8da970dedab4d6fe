#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Work of one call spread over threads (the packing, the integrity check).
// The threads of one call, none outliving it: the first failure stops the
// others (interrompida, parar) and termina() waits for all and throws it. A
// call left by an error stops and joins them in the destructor.
class Esteira
{
public:
    std::mutex m;
    std::condition_variable cv;
    bool parar = false; // under m

    void inicia(int quantas, const std::function<void()>& tarefa)
    {
        for (int i = 0; i < quantas; ++i)
            m_threads.emplace_back([this, tarefa] {
                try {
                    tarefa();
                } catch (...) {
                    std::lock_guard l(m);
                    if (!m_erro) m_erro = std::current_exception();
                    parar = true;
                    cv.notify_all();
                }
            });
    }
    bool interrompida()
    {
        std::lock_guard l(m);
        return parar;
    }
    void termina()
    {
        junta();
        if (m_erro) std::rethrow_exception(m_erro);
    }
    ~Esteira()
    {
        {
            std::lock_guard l(m);
            parar = true;
        }
        cv.notify_all();
        junta();
    }

private:
    void junta()
    {
        for (std::thread& t : m_threads)
            if (t.joinable()) t.join();
    }
    std::vector<std::thread> m_threads;
    std::exception_ptr m_erro;
};
