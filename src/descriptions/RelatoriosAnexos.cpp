/*
 * Makes report keys whose template is picked later by a stored function. That function captures
 * the template names by value, because it outlives the call whose reference parameters it was made
 * from.
 */
#include "RelatoriosAnexos.h"

RelatorioAnexo RelatorioDeModelo(int anexo, const QString& chave, const QString& modelo)
{
    return {anexo,
            chave,
            {modelo},
            0,
            [modelo](const QString& B, const Bimestre&, const DadosOrgaoRelatorio&) {
                return EscolhaRelatorio{.modelo = modelo, .selecao = B};
            }};
}

RelatorioAnexo RelatorioEntre(int anexo, const QString& chave, const QString& seSim,
                              const QString& seNao,
                              std::function<bool(const DadosOrgaoRelatorio&)> condicao, int dados)
{
    // `dados` has to name what `condicao` reads beyond the code and periodicity, for example
    // Esfera | Sociedade (3), since the other fields are read only on request.
    return {anexo,
            chave,
            {seSim, seNao},
            dados,
            [seSim, seNao, condicao = std::move(condicao)](const QString& B, const Bimestre&,
                                                           const DadosOrgaoRelatorio& o) {
                return EscolhaRelatorio{.modelo = condicao(o) ? seSim : seNao, .selecao = B};
            }};
}
