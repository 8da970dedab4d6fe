#pragma once

// What every benchmark shares: the runs of both sides, interleaved so that a
// busy machine weighs on both alike, the median of each, and the line printed.

#include <QElapsedTimer>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace Medida {

// Runs of each side: VADU_BENCH_REPETICOES, 5 when unset.
inline int repeticoes()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VADU_BENCH_REPETICOES", &ok);
    return ok && n > 0 ? n : 5;
}

inline double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Seconds that f takes.
inline double cronometra(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

// Prints "name: ours 1.234 s, reference 0.456 s, ratio 2.71".
inline void imprime(const char* nome, double nossa, double referencia)
{
    std::printf("%s: ours %.3f s, reference %.3f s, ratio %.2f\n", nome, nossa, referencia,
                referencia > 0 ? nossa / referencia : 0.0);
    std::fflush(stdout);
}

// Each side answers the seconds of one run (what it prepares is not counted).
// The runs alternate; the medians are printed.
inline void compara(const char* nome, const std::function<double()>& nossa,
                    const std::function<double()>& referencia)
{
    std::vector<double> a, b;
    for (int i = 0; i < repeticoes(); ++i) {
        a.push_back(nossa());
        b.push_back(referencia());
    }
    imprime(nome, mediana(a), mediana(b));
}

} // namespace Medida
