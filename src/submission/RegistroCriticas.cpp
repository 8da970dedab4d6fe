/*
 * Builds the ordered list of checks that a run calls. The general checks and those the annexes
 * register carry a position number; RegistroCriticas merges and sorts them once, then keeps only
 * the definitions, which BuscaCritica searches by name.
 */
#include "RegistroCriticas.h"

#include "CriticasGerais.h"

#include "annexes/registro/AnexosRegistrados.h"

#include <algorithm>

namespace {

// Where the general checks stand among the annexes' (an annex's at ten times its number).
QVector<RegistroAnexos::Critica> CriticasGerais()
{
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    QVector<RegistroAnexos::Critica> r;
    // d is reused, but each CriticaGeral result replaces it whole, so titles do not pass from one
    // check to the next.
    DefinicaoCritica d = CriticaGeral("VerificaPessoasMovimentos", VerificaPessoasMovimentos);
    d.titulos = {s("Cadastro de Pessoas")};
    r.append({-5, d});
    r.append({-4, CriticaGeral("limpaPessoas", limpaPessoas)});
    d = CriticaGeral("CriticaFontes", CriticaFontes);
    d.titulos = {s("Fontes de Recurso")};
    r.append({-3, d});
    d = CriticaGeral("CriticaInstitucional", CriticaInstitucional,
                     s("Erro ao Criticar Classificação Institucional"));
    d.titulos = {s("Classificação Institucional")};
    r.append({-2, d});
    d = CriticaGeral("CriticaProgramatica", CriticaProgramatica,
                     s("Erro ao Criticar Classificação Programática"));
    d.titulos = {s("Classificação Programática")};
    r.append({-1, d});
    d = CriticaGeral("CriticaResponsaveis", CriticaResponsaveis,
                     s("Erro ao Criticar Responsável."));
    d.titulos = {s("Dirigente do Órgão"), s("Resp. pelo Preenchimento"),
                 s("Resp. pela Contabilidade"), s("Órgão")};
    // Annex 39 stands at 390, so 1000 comes after it and after any annex numbered below 100.
    r.append({1000, d});
    return r;
}

} // namespace

const QVector<DefinicaoCritica>& RegistroCriticas()
{
    // Built at the first call and then fixed: a check registered later would not appear.
    static const QVector<DefinicaoCritica> registro = [] {
        QVector<RegistroAnexos::Critica> todas = CriticasGerais() + AnexosRegistrados().criticas;
        // Stable, so equal positions keep their order, general checks first.
        std::stable_sort(todas.begin(), todas.end(),
                         [](const auto& a, const auto& b) { return a.ordem < b.ordem; });
        QVector<DefinicaoCritica> r;
        for (const RegistroAnexos::Critica& c : todas)
            r.append(c.definicao);
        return r;
    }();
    return registro;
}

const DefinicaoCritica* BuscaCritica(const QString& nome)
{
    // The pointer refers to the static list and stays valid while the program runs.
    for (const DefinicaoCritica& d : RegistroCriticas())
        if (d.nome == nome) return &d;
    return nullptr;
}
