/*
 * Builds the register of all annexes on first use and hands out the same read-only object
 * afterwards.
 */
#include "AnexosRegistrados.h"

#include <algorithm>

// Written by the build: calls every annex folder's RegistraAnexo_<folder>.
void RegistraAnexosDasPastas(RegistroAnexos& r);

const RegistroAnexos& AnexosRegistrados()
{
    // The static is initialised once, even with concurrent first calls. Stable sorts keep entries
    // with equal keys in the order the folders registered them.
    static const RegistroAnexos registro = [] {
        RegistroAnexos r;
        RegistraAnexosDasPastas(r);
        std::stable_sort(r.criticas.begin(), r.criticas.end(),
                         [](const auto& a, const auto& b) { return a.ordem < b.ordem; });
        std::stable_sort(r.importacoes.begin(), r.importacoes.end(),
                         [](const auto& a, const auto& b) { return a.numero < b.numero; });
        std::stable_sort(r.resumos.begin(), r.resumos.end(),
                         [](const auto& a, const auto& b) { return a.anexo < b.anexo; });
        return r;
    }();
    return registro;
}
