#include "CriticasEnvio.h"

#include "annexes/annex27/descricao/DescricaoAnexo27.h"
#include "annexes/frames/RegistroAnexos.h"
#include "annexes/frames/ValoresCritica.h"

void RegistraAnexo_annex27(RegistroAnexos& r)
{
    r.criticas.append(
        {270, CriticaDoAnexo(27,
                             {QStringLiteral("27 - Informações do FUNDEB - Pessoal"),
                              QStringLiteral("27 - Informações do FUNDEB - Cargos"),
                              QStringLiteral("27 - Informações do FUNDEB - Folha de Pagamento"),
                              QStringLiteral("27 - Informações do FUNDEB")},
                             FormaMovimento::Nenhuma, Critica27)});
    r.resumos.append({27, [](LinhasResumo& l) {
                          const Descricao27::Nomes& n = Descricao27::Nome();
                          const auto base = l.soma(Descricao27::Folha(), {n.vencimento});
                          const auto outras = l.soma(Descricao27::Folha(), {n.vantagens});
                          l.adiciona(
                              QStringLiteral("Anexo 27- Informações do FUNDEB"),
                              TextoSimples(base.value_or(Moeda()) + outras.value_or(Moeda())));
                      }});
}
