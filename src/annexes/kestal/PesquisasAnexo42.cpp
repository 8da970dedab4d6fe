#include "PesquisasAnexo42.h"

#include "annexes/kestal/descricao/DescricaoAnexo42.h"
#include "platform/Banco.h"
#include "shell/Estado.h"
#include "store/Pesquisas.h"
#include "store/PesquisasNumeros.h"

using PesquisasNumeros::IdParaConsulta;

QString RetornaIdMovimentoAPI(const QString& idUnidade)
{
    const auto id = IdParaConsulta(idUnidade);
    if (!id) return QString();
    return PrimeiroTexto(ComNomesAnexo42(QStringLiteral("SELECT {idUnidade} FROM {unidades} WHERE "
                                                        "{unidadeOrcamentaria} = ? LIMIT 1")),
                         {*id});
}

qint64 RetornaIdMovimentoPorClassificacao(const QString& texto)
{
    const QString codigo = texto.trimmed();
    if (!PesquisasNumeros::EhNumerico(codigo)) return 0;
    try {
        const QVariant id = Estado().BancoOrgao.escalar(
            ComNomesAnexo42(QStringLiteral("SELECT {idUnidade} FROM {unidades} WHERE "
                                           "{classificacao} = ? LIMIT 1")),
            {codigo});
        return id.isNull() ? 0 : id.toLongLong();
    } catch (const std::exception&) {
        return 0;
    }
}

bool ExisteResponsavelAnexo42(const QString& idPessoa)
{
    try {
        const auto id = IdParaConsulta(idPessoa);
        if (!id) return false;
        return Estado()
                   .BancoOrgao
                   .escalar(
                       ComNomesAnexo42(QStringLiteral("SELECT COUNT(*) FROM Pessoa p INNER JOIN "
                                                      "{responsaveis} r ON r.{pessoa} = p.idPessoa "
                                                      "WHERE p.idPessoa = ?")),
                       {*id})
                   .toLongLong() == 1;
    } catch (const std::exception&) {
        return false;
    }
}
